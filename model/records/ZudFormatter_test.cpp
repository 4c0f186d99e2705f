#include "model/records/ZudFormatter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/FichiersEssai_test.h"
#include "core/base/FluxFichier.h"

namespace qv {
namespace {

// A reading class that accepts the signature it is given and reads the version it is told.
template <int Genre>
class TFormatterSignature : public TZudFormatter {
  QV_CLASSE(TFormatterSignature, TZudFormatter)
  using TZudFormatter::TZudFormatter;
  static inline uint16_t FSignatureVue = 0xFFFF;
  static inline uint16_t FSignatureAcceptee = 0;
  static inline TypeVersion FVersion;
  static bool AccepteSignature(uint16_t S, const std::string&, IFormatter&) {
    FSignatureVue = S;
    return S == FSignatureAcceptee;
  }
  static uint8_t ProduitFormat() { return 3; }
  int32_t LireVersionEtInfosChiffrement(TypeVersion& V, uint8_t& P, TypeInfosChiffrementBase&) override {
    GetStream().SetPosition(0);  // the caller gets its position back
    V = FVersion;
    P = ProduitFormat();
    return 1;
  }
};
using TA = TFormatterSignature<0>;
using TB = TFormatterSignature<1>;

class TListeEssai : public TListeZudFormatterClass {
public:
  explicit TListeEssai(std::vector<TClasseZudFormatter> AClasses) : FClassesDonnees(std::move(AClasses)) {}

protected:
  void DeclarerClasses() override {
    Classes = FClassesDonnees;
    ClasseEcriture = Classes.empty() ? nullptr : Classes[0];
  }
  std::vector<TClasseZudFormatter> FClassesDonnees;
};

int32_t Tester(IListeZudFormatterClass& AListe, const std::string& AOctets, TClasseZudFormatter& AClasse) {
  TFluxMemoire LFlux(AOctets);
  LFlux.SetPosition(static_cast<int64_t>(AOctets.size() / 2));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TypeVersion V;
  uint8_t P = 0;
  TypeInfosChiffrementBase I;
  const int32_t L = AListe.TesterFormateur(*F, ".zud", AClasse, V, P, I);
  EXPECT_EQ(LFlux.Position(), static_cast<int64_t>(AOctets.size() / 2));
  return L;
}

TEST(ListeZudFormatterClass, ChoixParSignatureEtVersion) {
  TA::FSignatureAcceptee = 0x4B51;
  TB::FSignatureAcceptee = 0;
  struct Cas {
    const char* Nom;
    std::vector<TClasseZudFormatter> Classes;
    std::string Octets;
    TypeVersion Version;
    int32_t Attendu;
    TClasseZudFormatter Classe;
    uint16_t SignatureVue;
  };
  const TClasseZudFormatter A = ClasseZudFormatter<TA>(), B = ClasseZudFormatter<TB>();
  const std::vector<Cas> LCas = {
      {"première qui accepte", {B, A}, "QK\x01\x02", {{2, 1}}, 1, A, 0x4B51},
      {"flux d'un octet: signature 0", {A, B}, "Q", {{2, 1}}, 1, B, 0},
      {"aucune classe", {}, "QK", {{2, 1}}, -1, nullptr, 0xFFFF},
      {"version vide", {A}, "QK", {}, -1, A, 0x4B51},
      {"version commençant par 0", {A}, "QK", {{0, 5}}, -1, A, 0x4B51},
  };
  for (const Cas& C : LCas) {
    TA::FVersion = TB::FVersion = C.Version;
    TA::FSignatureVue = 0xFFFF;
    TRef<IListeZudFormatterClass> L = InterfaceDe<IListeZudFormatterClass>(Creer<TListeEssai>(C.Classes));
    TClasseZudFormatter LClasse = nullptr;
    EXPECT_EQ(Tester(*L, C.Octets, LClasse), C.Attendu) << C.Nom;
    EXPECT_EQ(LClasse, C.Classe) << C.Nom;
    EXPECT_EQ(TA::FSignatureVue, C.SignatureVue) << C.Nom;
  }
}

TEST(ListeZudFormatterClass, TesterFichier) {
  TA::FSignatureAcceptee = 0x4B51;
  TA::FVersion = TypeVersion{{3}};
  TRef<IListeZudFormatterClass> L = InterfaceDe<IListeZudFormatterClass>(Creer<TListeEssai>(std::vector{ClasseZudFormatter<TA>()}));
  const test::TDossierTemporaireEssai LDossier;
  const std::string LNom = (LDossier / "base_essai.zud").string();
  TClasseZudFormatter C = nullptr;
  TypeVersion V;
  uint8_t P = 0;
  TypeInfosChiffrementBase I;
  EXPECT_EQ(L->TesterFichier(LNom, C, V, P, I), -3);
  {
    TFluxFichier LFlux(LNom, TypeModeFluxFichier::Creer);
    LFlux.Ecrire("QK..", 4);
  }
  EXPECT_EQ(L->TesterFichier(LNom, C, V, P, I), 1);
  EXPECT_EQ(V, TypeVersion{{3}});
  EXPECT_EQ(P, 3);
  EXPECT_EQ(L->ClasseCourante(), ClasseZudFormatter<TA>());
}

}  // namespace
}  // namespace qv
