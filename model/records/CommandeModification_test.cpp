#include "model/records/CommandeModification.h"

#include <gtest/gtest.h>

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/OutilExterne_test.h"
#include "model/records/LectureEcritureCommandes.h"
#include "model/records/ZudEssai_test.h"

namespace qv {
namespace {
using namespace essai_zud;

std::string Hexa(const TypeOctets& A) {
  static const char* const K = "0123456789abcdef";
  std::string L;
  for (uint8_t O : A) L += {K[O >> 4], K[O & 15]};
  return L;
}

const TGUID KMoi = TGUID::De("{00000000-0000-0000-0000-000000000001}");
const TGUID KAutre = TGUID::De("{00000000-0000-0000-0000-000000000002}");

TEST(CommandeModification, SuppressionSerialiseeOctetParOctet) {
  TBaseEssai B;
  B.FT->FCompteur = 6;
  const uint32_t N = B.FT->Creer({0, 5, "a"});
  ASSERT_EQ(B.FT->Contenu(N).Ident, 7u);
  B.FEmis.clear();
  B.FT->Detruire({N});
  ASSERT_EQ(B.FEmis.size(), 1u);
  const TypeOctets& L = B.FEmis[0].Flux;
  EXPECT_EQ(Hexa(L), "03000000434d44" "13000000" "02000000" "5342" "0100000054" "01000000" "07000000");
  // The same layout read by an independent reader.
  const std::string LLu = test::ExecuterPython(
      "import sys,struct\n"
      "b=sys.stdin.buffer.read()\n"
      "n,=struct.unpack_from(\"<i\",b,0); tag=b[4:4+n]; p=4+n\n"
      "size,=struct.unpack_from(\"<i\",b,p); p+=4; debut=p\n"
      "def s(p):\n"
      "  n,=struct.unpack_from(\"<i\",b,p); return b[p+4:p+4+n].decode(), p+4+n\n"
      "c,p=s(p); t,p=s(p)\n"
      "k,=struct.unpack_from(\"<i\",b,p); p+=4\n"
      "ids=struct.unpack_from(\"<%dI\"%k,b,p); p+=4*k\n"
      "print(tag.decode(),size,p-debut,c,t,list(ids),p==len(b))",
      std::string(L.begin(), L.end()));
  EXPECT_EQ(LLu, "CMD 19 19 SB T [7] True\n");
  EXPECT_EQ(B.FEmis[0].Actions, (TypeActionsCommandeSerialisee{ACS_EcritureDansFichier, ACS_DiffusionClient}));
}

// Every kind: its size field covers the rest, and its actions.
TEST(CommandeModification, TailleEtActionsDeChaqueGenre) {
  TBaseEssai B;
  const uint32_t N = B.FU->Creer({0, 3, "chiffré"});
  B.FU->Changer(N, {B.FU->Contenu(N).Ident, 4, "chiffré 2"});
  B.FU->Detruire({N});
  B.ChangerParametre("Annee", 2026, "Debut", 9);
  B.Notifier(3, KOptionInvocationService, {KMoi});
  struct Cas {
    std::string Alias;
    bool Fichier;
  };
  const std::vector<Cas> LCas = {{"MA", true}, {"MA", true}, {"SB", true}, {"MP", true}, {"NO", false}};
  ASSERT_EQ(B.FEmis.size(), LCas.size());
  for (size_t I = 0; I < LCas.size(); ++I) {
    const TypeOctets& F = B.FEmis[I].Flux;
    int32_t LTaille;
    std::memcpy(&LTaille, F.data() + 7, 4);
    EXPECT_EQ(static_cast<size_t>(LTaille), F.size() - 11) << I;
    EXPECT_EQ(std::string(F.begin() + 15, F.begin() + 17), LCas[I].Alias) << I;
    EXPECT_EQ(B.FEmis[I].Actions.Contient(ACS_EcritureDansFichier), LCas[I].Fichier) << I;
    EXPECT_TRUE(B.FEmis[I].Actions.Contient(ACS_DiffusionClient)) << I;
  }
}

// The second base replays the first's commands and ends equal, table by table.
TEST(CommandeModification, UneSecondeBaseRejoueLesCommandesEtFinitEgale) {
  TBaseEssai A, B;
  const uint32_t A1 = A.FT->Creer({0, 1, "un"});
  const uint32_t A2 = A.FT->Creer({0, 2, "deux"});
  A.FT->Creer({0, 3, "trois"});
  A.FU->Creer({0, 10, "secret"});
  B.FCommandes->LireCommandes(A.Flux(), nullptr, false);
  A.FT->Changer(A2, {A.FT->Contenu(A2).Ident, 22, "deux bis"});
  A.FT->Detruire({A1});
  A.FT->Creer({0, 4, "quatre"});  // takes the hole of number 1
  A.ChangerParametre("Annee", 2026, "Debut", 9);
  B.FCommandes->LireCommandes(A.Flux(), nullptr, false);
  EXPECT_EQ(B.FT->Contenus(), A.FT->Contenus());
  EXPECT_EQ(B.FU->Contenus(), A.FU->Contenus());
  EXPECT_EQ(B.FParametres->FValeurs, (std::map<std::string, int32_t>{{"Annee", 2026}, {"Annee.Debut", 9}}));
  EXPECT_EQ(B.FT->CompteurIdent(), A.FT->CompteurIdent());
  EXPECT_EQ(A.FT->Contenus().size(), 3u);
  // A change made on the second then flows back.
  const uint32_t NB = B.FT->NumeroDeIdent(A.FT->Contenu(A2).Ident);
  B.FT->Changer(NB, {B.FT->Contenu(NB).Ident, 99, "retour"});
  A.FCommandes->LireCommandes(B.Flux(), nullptr, false);
  EXPECT_EQ(A.FT->Contenus(), B.FT->Contenus());
}

TEST(CommandeModification, IdentsInconnusDuRecepteur) {
  TBaseEssai A, B;
  const uint32_t N = A.FT->Creer({0, 1, "un"});
  A.FEmis.clear();
  A.FT->Changer(N, {A.FT->Contenu(N).Ident, 2, "deux"});
  A.FT->Detruire({N});
  // The receiver never had the article: the modification is ignored, the deletion is empty.
  TypeOctets LFlux = A.Flux();
  TFluxMemoire LMemoire(std::string_view(reinterpret_cast<const char*>(LFlux.data()), LFlux.size()));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LMemoire, false));
  F->SetContexte(B.FContexte);
  std::unique_ptr<TCommandeModification, TLibererObjet> LModif(LireCommandeFlux(*F));
  EXPECT_FALSE(LModif->Executer());
  std::unique_ptr<TCommandeModification, TLibererObjet> LSuppr(LireCommandeFlux(*F));
  EXPECT_TRUE(dynamic_cast<TCommandeSuppressionArticles&>(*LSuppr).Numeros().empty());
  EXPECT_FALSE(LSuppr->Executer());
  EXPECT_EQ(B.FT->NombreArticles(), 0u);
}

TEST(CommandeModification, DecoderSansExecuterNeToucheRienALaTable) {
  TBaseEssai A, B;
  A.FT->Creer({0, 1, "un"});
  TypeOctets LFlux = A.Flux();
  TFluxMemoire LMemoire(std::string_view(reinterpret_cast<const char*>(LFlux.data()), LFlux.size()));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LMemoire, false));
  F->SetContexte(B.FContexte);
  std::unique_ptr<TCommandeModification, TLibererObjet> L(LireCommandeFlux(*F));
  EXPECT_EQ(L->ZudDonnee(), B.FZudT.get());
  EXPECT_EQ(B.FT->NombreArticles(), 0u);
  EXPECT_EQ(B.FT->CompteurIdent(), 0u);
  EXPECT_FALSE(CommandeSuivanteFlux(*F));
}

TEST(CommandeModification, NotificationSeulementAuxDestinataires) {
  struct Cas {
    int32_t Options;
    int32_t Indice;
    TypeIdInterlocuteurs Destinataires;
    std::vector<std::string> Attendu;
  };
  const std::vector<Cas> LCas = {
      {KOptionInvocationService, 4, {KAutre, KMoi}, {"service 4"}},
      {KOptionInvocationService, 4, {KAutre}, {}},
      {KOptionInvocationCallback, 2, {KMoi}, {"callback 77 2"}},
      {KOptionInvocationCallback, -1, {KMoi}, {"fin 77"}},
      {0, 4, {KMoi}, {}},
  };
  for (const Cas& C : LCas) {
    TBaseEssai A(KAutre), B(KMoi);
    A.Notifier(C.Indice, C.Options, C.Destinataires, 77);
    B.FCommandes->LireCommandes(A.Flux(), nullptr, false);
    EXPECT_EQ(B.FNotifications->FAppels, C.Attendu) << C.Options << " " << C.Indice;
  }
}

TEST(CommandeModification, FluxIllisiblesRefuses) {
  TBaseEssai A, B;
  A.FT->Creer({0, 1, "un"});
  const TypeOctets LBon = A.Flux();
  auto Avec = [&](size_t APosition, std::vector<uint8_t> AOctets) {
    TypeOctets L = LBon;
    std::copy(AOctets.begin(), AOctets.end(), L.begin() + static_cast<std::ptrdiff_t>(APosition));
    return L;
  };
  struct Cas {
    const char* Nom;
    TypeOctets Flux;
  };
  const std::vector<Cas> LCas = {
      {"taille au-delà du flux", Avec(7, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"taille négative", Avec(7, {0, 0, 0, 0x80})},
      {"alias inconnu", Avec(15, {'Z', 'Z'})},
      {"cible inconnue", Avec(21, {'X'})},
      {"flux tronqué", TypeOctets(LBon.begin(), LBon.end() - 3)},
      {"taille d'article énorme", Avec(26, {0xF0, 0xFF, 0xFF, 0xFF})},
  };
  for (const Cas& C : LCas) {
    EXPECT_THROW(B.FCommandes->LireCommandes(C.Flux, nullptr, false), EExceptionArretClientNecessaire) << C.Nom;
    EXPECT_EQ(B.FT->NombreArticles(), 0u) << C.Nom;
  }
  // A parameter of a class that is no parameter is refused before anything is made.
  A.ChangerParametre("P", 1, "x", 1);
  TypeOctets LParametre = A.Flux();
  const std::string LClasse = "TPARAMETREINTEGER", LAutre = "TERREURANNULATION";
  const auto LPosition = std::search(LParametre.begin(), LParametre.end(), LClasse.begin(), LClasse.end());
  ASSERT_NE(LPosition, LParametre.end());
  std::copy(LAutre.begin(), LAutre.end(), LPosition);
  EXPECT_THROW(B.FCommandes->LireCommandes(LParametre, nullptr, false), EExceptionArretClientNecessaire);
  EXPECT_EQ(B.FParametres->FExecutions, 0);
}

// Only the two-letter alias travels: the zud formatters write it in place of the class and
// read it back as the class; a plain binary formatter knows nothing of aliases.
TEST(CommandeModification, LAliasEstLAffaireDuFormateur) {
  TBaseEssai B;
  const uint32_t LZero = 0;
  std::unique_ptr<TCommandeModification, TLibererObjet> LCommande(
      Creer<TCommandeSuppressionArticles>(*B.FZudT, TypeNumeros(&LZero, 1)));
  const std::string LCorps("\x01\0\0\0T" "\x01\0\0\0\0\0\0\0", 13);
  const auto Ecrire = [&](bool AZud) {
    TFluxMemoire LFlux;
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    std::unique_ptr<TZudFormatter, TLibererObjet> Z(Creer<TZudFormatterCommandes>(*F));
    (AZud ? static_cast<IFormatter&>(*Z) : static_cast<IFormatter&>(*F))
        .EcrireObjet(LCommande.get(), TFSFichierCommandes::Instance());
    return LFlux.EnChaine();
  };
  const std::string LAlias = Ecrire(true);
  EXPECT_TRUE(LAlias == std::string("\x02\0\0\0SB", 6) + LCorps);
  EXPECT_TRUE(Ecrire(false) == std::string("\x1c\0\0\0TCOMMANDESUPPRESSIONARTICLES", 32) + LCorps);

  TFluxMemoire LFlux(LAlias);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  F->SetContexte(B.FContexte);
  EXPECT_THROW(F->LireObjet(TFSFichierCommandes::Instance(), ClasseDe<TCommandeModification>()), EReadError);
  LFlux.SetPosition(0);
  std::unique_ptr<TZudFormatter, TLibererObjet> Z(Creer<TZudFormatterCommandes>(*F));
  Z->SetContexte(B.FContexte);
  std::unique_ptr<TObjet, TLibererObjet> LLu(Z->LireObjet(TFSFichierCommandes::Instance(), ClasseDe<TCommandeModification>()));
  ASSERT_NE(dynamic_cast<TCommandeSuppressionArticles*>(LLu.get()), nullptr);
  EXPECT_EQ(LLu->ClassName(), "TCommandeSuppressionArticles");
  EXPECT_EQ(LFlux.Position(), LFlux.Taille());

  // The form of commands is known by its interface's name from the start.
  TVerrouMetaInfo LVerrou;
  TRef<IMetaInfo> LForme = TSingletonMetaInfo::GetMetaInfoParNom("IFSFichierCommandes");
  ASSERT_TRUE(LForme);
  EXPECT_EQ(LForme->GetNom(), "IFSFichierCommandes");
}

}  // namespace
}  // namespace qv
