#include "core/crypto/FluxSecurise.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"
#include "core/crypto/Empreintes.h"
#include "platform/RemplacementFichier.h"
#include "core/crypto/GestionChiffrementRSACertificat.h"
#include "core/crypto/Zlib.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {

namespace {

constexpr int32_t KVersion = 1;

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

TGUID EnGuid(const uint8_t* AOctets) {
  TGUID L;
  std::memcpy(&L, AOctets, sizeof(L));
  return L;
}

std::string Hexadecimal(const TypeEmpreinteSha256& A) { return EmpreinteSha256EnChaine(A); }

TypeOctets LireFichierEntier(const std::string& AFichier) {
  const int LFd = open(AFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (LFd < 0) throw EReadError(FormaterMessageErreurSysteme(KFormatErreurSysteme, DerniereErreurSysteme(), "open"));
  TypeOctets LOctets;
  uint8_t LBloc[65536];
  ssize_t LLu;
  while ((LLu = read(LFd, LBloc, sizeof(LBloc))) > 0) {
    LOctets.insert(LOctets.end(), LBloc, LBloc + LLu);
    if (LOctets.size() > KTailleMaxFluxSecurise) break;
  }
  const int LErreur = LLu < 0 ? errno : 0;
  close(LFd);
  if (LErreur) throw EReadError(FormaterMessageErreurSysteme(KFormatErreurSysteme, static_cast<uint32_t>(LErreur), "read"));
  if (LOctets.size() > KTailleMaxFluxSecurise) throw EReadError("Fichier trop grand : " + AFichier);
  return LOctets;
}

}  // namespace

void TFluxSecuriseChiffrement::ChiffrerDansStream(TFluxMemoire& AStreamChiffre, const TFluxMemoire& AStreamAChiffrer,
                                                  bool AAvecCompression) {
  // The vector lies in the wrapped block, so a fresh one per stream costs one wrapping.
  const TypeOctets LBloc = NouveauBlocCle();
  FCacheCleAES.CleAES = EnGuid(LBloc.data());
  FCacheCleAES.VecteurInitialisation = EnGuid(LBloc.data() + 16);
  FCacheCleAES.CleChiffree = ChiffrerBlocCle(LBloc);
  FChiffreur = ChiffreurDeBlocCle(LBloc);

  TFormateur F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &AStreamChiffre, false)};
  F->EcrireInteger(KVersion);
  EcrireEntete(*F);
  F->EcrireBytes(FCacheCleAES.CleChiffree);
  const TypeOctets& LClair = AStreamAChiffrer.Octets();
  const TypeEmpreinteSha256 LEmpreinte = CalculerSha256(LClair.data(), LClair.size());
  if (LClair.size() > KTailleMaxFluxSecurise) throw EArgumentInvalide("Données trop grandes");
  TypeOctets LChiffre;
  if (AAvecCompression) {
    const TypeOctets LCompresse = CompresserZlib(LClair.data(), LClair.size());
    LChiffre = FChiffreur->Chiffrer(LCompresse.data(), static_cast<int32_t>(LCompresse.size()));
  } else {
    LChiffre = FChiffreur->Chiffrer(LClair.data(), static_cast<int32_t>(LClair.size()));
  }
  F->EcrireBoolean(AAvecCompression);
  F->EcrireBytes(LChiffre);
  F->EcrireString(Hexadecimal(LEmpreinte));
}

void TFluxSecuriseChiffrement::ChiffrerDansFichier(const std::string& AFichier, const TFluxMemoire& AFluxAChiffre,
                                                   bool AAvecCompression) {
  TFluxMemoire LFlux;
  ChiffrerDansStream(LFlux, AFluxAChiffre, AAvecCompression);
  if (const int LErreur = platform::EcrireFichierAtomique(AFichier, LFlux.Octets().data(), LFlux.Octets().size(), 0600))
    throw EWriteError(FormaterMessageErreurSysteme(KFormatErreurSysteme, static_cast<uint32_t>(LErreur), AFichier));
}

TypeOctets TFluxSecuriseChiffrementCryptoAPI::ChiffrerBlocCle(const TypeOctets& ABloc) {
  if (!FCertificat) throw EExceptionFluxSecurise("Certificat manquant");
  TypeOctets LCharge = ABloc;
  LCharge.resize(KTailleChargeRsa, 0);
  return FCertificat->Chiffrer(LCharge.data(), static_cast<int32_t>(LCharge.size()), KChiffrementOaep);
}

void TFluxSecuriseChiffrementCryptoAPI::EcrireEntete(IFormatter& AFormateur) {
  if (!FCertificat) throw EExceptionFluxSecurise("Certificat manquant");
  AFormateur.EcrireString(EmpreinteSha1EnChaine(FCertificat->GetEmpreinte()));
}

TypeOctets TFluxSecuriseChiffrementInterne::ChiffrerBlocCle(const TypeOctets& ABloc) {
  TypeOctets LChiffre;
  ChiffrerRsaInterne(ABloc, LChiffre, FExposant.data(), FModulo.data(), KMotsRsa2048);
  return LChiffre;
}

std::unique_ptr<TFluxMemoire> TFluxSecuriseDechiffrement::DechiffrerDepuisContenu(const TypeOctets& AContenu) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AContenu.data()), AContenu.size()));
  return Dechiffrer(LFlux);
}

std::unique_ptr<TFluxMemoire> TFluxSecuriseDechiffrement::DechiffrerDepuisFichier(const std::string& AFichier) {
  return DechiffrerDepuisContenu(LireFichierEntier(AFichier));
}

std::unique_ptr<TFluxMemoire> TFluxSecuriseDechiffrement::Dechiffrer(TFluxMemoire& AFlux) {
  TFormateur F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false)};
  const int32_t LVersion = F->LireInteger();
  if (LVersion > KVersion) throw EExceptionFluxSecurise(Formater("FluxSecurise en version %d inconnu", {LVersion}));
  LireEntete(*F);
  const TypeOctets LCleChiffree = F->LireBytes();
  if (!FChiffreur || LCleChiffree != FCacheCleAES.CleChiffree) {
    const TypeOctets LBloc = DechiffrerBlocCle(LCleChiffree);
    TRef<IChiffreur> LChiffreur;
    try {
      LChiffreur = ChiffreurDeBlocCle(LBloc);
    } catch (const Exception&) {
      throw EExceptionFluxSecurise("Contrôle bloc RSA erroné");
    }
    FCacheCleAES = {EnGuid(LBloc.data()), EnGuid(LBloc.data() + 16), LCleChiffree};
    FChiffreur = LChiffreur;
  }
  const bool LCompresse = F->LireBoolean();
  const TypeOctets LChiffre = F->LireBytes();
  TypeOctets LClair = FChiffreur->Dechiffrer(LChiffre.data(), static_cast<int32_t>(LChiffre.size()));
  if (LCompresse) LClair = DecompresserZlib(LClair.data(), LClair.size(), KTailleMaxFluxSecurise);
  const TypeEmpreinteSha256 LAttendue = ChaineEnEmpreinteSha256(F->LireString());
  if (CalculerSha256(LClair.data(), LClair.size()) != LAttendue)
    throw EExceptionFluxSecurise("Déchiffrement contenu erroné");
  return std::make_unique<TFluxMemoire>(std::string_view(reinterpret_cast<const char*>(LClair.data()), LClair.size()));
}

TypeOctets TFluxSecuriseDechiffrementRSAInterne::DechiffrerBlocCle(const TypeOctets& ABloc) {
  TypeOctets LBloc;
  const size_t LTaille = KMotsRsa2048 * 4;
  if (ABloc.size() < LTaille ||
      !DechiffrerRsaInterne(TypeOctets(ABloc.begin(), ABloc.begin() + LTaille), FExposant.data(), FModulo.data(),
                            KMotsRsa2048, LBloc))
    throw EExceptionFluxSecurise("Déchiffrement RSA interne en erreur");
  return LBloc;
}

}  // namespace qv
