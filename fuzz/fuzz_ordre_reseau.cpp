// Network orders as a peer may send them to a client/server object whose one connection
// (identifier 1) has its network intermediary. Input: one byte of options (bit 0: the
// channel key is set; bit 1: each message's bytes are enciphered here first, under the fixed
// key when the message's word has 0x100, else under the channel key, so that the fuzzer
// reaches the interlocutor's readers), then blocks, each a 4-byte length and that many bytes
// given to GererOrdreReseau as the order's bytes for connection 1. Every block is handled or
// refused with an error, without crash or leak.
#include <cstdint>
#include <cstring>

#include "comm/reseau/InterlocuteurReseau.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "platform/BouclePrincipale.h"

namespace {

const qv::TypeOctets KCle{7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15};

// Re-enciphers the message of an envelope in place, when it reads as one.
void Chiffrer(qv::TypeOctetsTcp& AEnveloppe, bool ACleCanal) {
  using namespace qv;
  if (AEnveloppe.size() < KTailleEnveloppeReseau) return;
  uint32_t LMot = 0;
  std::memcpy(&LMot, AEnveloppe.data() + 36, 4);
  if ((LMot & AUT_ChiffrementFixe) == 0 && !ACleCanal) return;
  const TRef<IChiffreur> LChiffreur = (LMot & AUT_ChiffrementFixe) != 0 ? CreerChiffreurCanalParDefaut() : CreerChiffreurCanal(KCle);
  const TypeOctets LChiffre = LChiffreur->Chiffrer(TypeOctets(AEnveloppe.begin() + KTailleEnveloppeReseau, AEnveloppe.end()));
  AEnveloppe.resize(KTailleEnveloppeReseau);
  AEnveloppe.insert(AEnveloppe.end(), LChiffre.begin(), LChiffre.end());
  const auto N = static_cast<int32_t>(LChiffre.size());
  std::memcpy(AEnveloppe.data() + 40, &N, 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace qv;
  if (ATaille < 1) return 0;
  const uint8_t LOptions = AData[0];
  platform::TBouclePrincipale LBoucle;
  const TRef<TVxClientDonnees> LClient(
      Creer<TVxClientDonnees>(LBoucle, InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>()), nullptr));
  const TRef<IConnecteurReseau> LConnecteur(Creer<TConnecteurReseau>(InterfaceDe<ICommuniquantReseau>(LClient.Get()), nullptr));
  const TRef<TInterlocuteurReseau> LInterlocuteur(Creer<TInterlocuteurReseau>(0x1000, LConnecteur, nullptr, false));
  // The declaration cannot leave (the object is not connected): the intermediary stays.
  LClient->GetGestionnaireEvenements().Invocateur<TEvenementIdentConnexionAttribueEtPropage>()(1, "{\"type\":\"tcp\"}");
  if ((LOptions & 1) != 0)
    for (TIntermediaireReseau* L : LInterlocuteur->Intermediaires()) L->DefinirCleChiffrement(KCle);
  size_t P = 1;
  while (P + 4 <= ATaille) {
    uint32_t LTaille = 0;
    std::memcpy(&LTaille, AData + P, 4);
    P += 4;
    LTaille = static_cast<uint32_t>(std::min<size_t>(LTaille, ATaille - P));
    TypeOctetsTcp LOrdre(AData + P, AData + P + LTaille);
    P += LTaille;
    if ((LOptions & 2) != 0) Chiffrer(LOrdre, (LOptions & 1) != 0);
    try {
      LClient->GererOrdreReseau(1, LOrdre);
    } catch (const std::exception&) {
    }
  }
  LInterlocuteur->SetConnecte(false);
  return 0;
}
