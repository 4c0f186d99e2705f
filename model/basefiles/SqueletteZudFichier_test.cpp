#include "model/basefiles/SqueletteZudFichier.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/crypto/Empreintes.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

using TFormateurPropre = std::unique_ptr<TBinaryFormatter, TLibererObjet>;
TFormateurPropre Formateur(TFlux& AFlux) { return TFormateurPropre(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false)); }

std::string EnHexa(const TypeOctets& A) {
  static const char* KChiffres = "0123456789abcdef";
  std::string L;
  for (uint8_t O : A) (L += KChiffres[O >> 4]) += KChiffres[O & 15];
  return L;
}

// Fixed cutting agrees with split and sha256sum, chunk for chunk.
TEST(Decoupeur, LeDecoupageFixeSuitSplitEtSha256sum) {
  TRef<IDecoupeurDonneesBrutes> D(Creer<TDecoupeurDonneesBrutesStandard>(nullptr, 32768));
  for (int64_t N : {0, 65536, 65537}) {
    TypeOctets LOctets(static_cast<size_t>(N));
    for (int64_t I = 0; I < N; ++I) LOctets[I] = static_cast<uint8_t>((I * 7919) >> 3);
    const TypeTableauInfosDonneesBrute L = D->Decouper(GES_ParametresBase, "PARAMETRES", 500, LOctets);
    ASSERT_EQ(static_cast<int64_t>(L.size()), (N + 32767) / 32768) << N;
    if (L.empty()) continue;
    const auto LDossier = std::filesystem::temp_directory_path() / ("qv_split_" + std::to_string(::getpid()));
    std::filesystem::create_directories(LDossier);
    const std::string LSommes = test::ExecuterCommande(
        "cd " + LDossier.string() + " && split -b 32768 - morceau && sha256sum morceau* | cut -c1-64",
        std::string(LOctets.begin(), LOctets.end()));
    std::filesystem::remove_all(LDossier);
    std::string LAttendu;
    for (size_t K = 0; K < L.size(); ++K) {
      EXPECT_EQ(L[K].Ordre, static_cast<int32_t>(K));
      EXPECT_EQ(L[K].Debut, 500 + static_cast<int64_t>(K) * 32768);
      LAttendu += EnHexa(L[K].Empreinte) + "\n";
    }
    EXPECT_EQ(L.back().Taille, N == 65537 ? 1 : 32768);
    EXPECT_EQ(LSommes, LAttendu);
  }
}

// A table of 12 articles (idents 10..120, 10 bytes each from 1004) in blocks of 4.
class DecoupageClient : public ::testing::Test {
protected:
  DecoupageClient() {
    FDefinitions->Reinitialiser(true);
    FDefinitions->SetFichierEnCours([] { return true; });
    for (int32_t I = 1; I <= 12; ++I)
      FDefinitions->ArticleTraite({"Cours", 4, true}, 994 + I * 10, 1004 + I * 10, I * 10, I, 12);
    FOctets.resize(124);
    for (size_t I = 0; I < FOctets.size(); ++I) FOctets[I] = static_cast<uint8_t>(I);
    FFichier = std::string(1000, '\0') + std::string(FOctets.begin(), FOctets.end());
  }

  // The chunks for the client's ranges, as (order, first ident, last ident, size, digested).
  std::vector<std::tuple<int32_t, uint32_t, uint32_t, int64_t, bool>> Decouper(std::vector<TypeEmpreinte> AClient) {
    const TypeTableauInfosDonneesBrute S = FDecoupeur->Decouper(GES_ZudDonnee, "Cours", 1000, FOctets);
    TFluxMemoire LFlux(FFichier);
    std::vector<std::tuple<int32_t, uint32_t, uint32_t, int64_t, bool>> L;
    for (const auto& C : FDecoupeur->DecouperSelonClient(GES_ZudDonnee, "Cours", *Formateur(LFlux), AClient, S))
      L.emplace_back(C.Ordre, C.IdentDebut, C.IdentFin, C.Taille, !C.Empreinte.empty());
    return L;
  }

  TGestionDefinitionBlocsZudXiServeur* FDefinitions = Creer<TGestionDefinitionBlocsZudXiServeur>();
  TRef<IGestionDefinitionsBlocsZudXi> FRefDefinitions{FDefinitions};
  TDecoupeurDonneesBrutesStandard* FDecoupeur = Creer<TDecoupeurDonneesBrutesStandard>(FRefDefinitions, 32768);
  TRef<IDecoupeurDonneesBrutes> FRefDecoupeur{FDecoupeur};
  TypeOctets FOctets;
  std::string FFichier;
};

TEST_F(DecoupageClient, LaTableEstCoupeeAuxBlocsDArticles) {
  const TypeTableauInfosDonneesBrute S = FDecoupeur->Decouper(GES_ZudDonnee, "Cours", 1000, FOctets);
  ASSERT_EQ(S.size(), 4u);
  EXPECT_EQ(FDecoupeur->ModeDecoupage(GES_ZudDonnee, "Cours"), MD_FonctionInfosClient);
  EXPECT_EQ(FDecoupeur->ModeDecoupage(GES_ParametresBase, "Cours"), MD_Statique);
  const int64_t LTailles[] = {4, 40, 40, 40};
  const uint32_t LDebuts[] = {0, 10, 50, 90};
  for (size_t K = 0; K < S.size(); ++K) {
    EXPECT_EQ(S[K].Taille, LTailles[K]);
    EXPECT_EQ(S[K].IdentDebut, LDebuts[K]);
  }
}

TEST_F(DecoupageClient, LesPlagesSuiventCellesDuClient) {
  using T = std::vector<std::tuple<int32_t, uint32_t, uint32_t, int64_t, bool>>;
  const TypeOctets H(32, 0);
  // The client had the head, then 20..40 and 60..100: 10 is new before its first range,
  // 50 before its second, 110..120 after its last.
  EXPECT_EQ(Decouper({{H, 0, 0}, {H, 20, 40}, {H, 60, 100}}),
            (T{{0, 0, 0, 4, true}, {-2, 10, 10, 10, false}, {1, 20, 40, 30, true}, {-3, 50, 50, 10, false},
               {2, 60, 100, 50, true}, {-4, 110, 120, 20, false}}));
  // The last article of the client's range 20..45 is gone: the range has no digest.
  EXPECT_EQ(Decouper({{H, 0, 0}, {H, 10, 40}, {H, 50, 125}}),
            (T{{0, 0, 0, 4, true}, {1, 10, 40, 40, true}, {2, 50, 120, 80, false}}));
  // Ranges past the server's last article get nothing.
  EXPECT_EQ(Decouper({{H, 0, 0}, {H, 10, 120}, {H, 130, 140}}), (T{{0, 0, 0, 4, true}, {1, 10, 120, 120, true}}));
}

// Offsets that do not cover the element exactly are not used: the static list is.
TEST_F(DecoupageClient, DesOffsetsQuiNeCouvrentPasLElementSontRefuses) {
  FOctets.push_back(0xEE);
  const TypeTableauInfosDonneesBrute S = FDecoupeur->Decouper(GES_ZudDonnee, "Cours", 1000, FOctets);
  TFluxMemoire LFlux(FFichier + "\xEE");
  EXPECT_THROW(FDecoupeur->DecouperSelonClient(GES_ZudDonnee, "Cours", *Formateur(LFlux), {{TypeOctets(32), 0, 0}}, S),
               Exception);
}

}  // namespace
}  // namespace qv
