#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/BinaryFormatter.h"
#include "model/basefiles/BaseEssai_test.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZurUriz.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The planning format with a reader of flows: flow N is its name and number as a string;
// a negative number fails once part of it is written.
class TFormateurAvecFlux : public TAvecInterfaces<TSupFormatterQvbMonoFichier, ILecteurFluxZud> {
  QV_CLASSE(TFormateurAvecFlux, TSupFormatterQvbMonoFichier)
  explicit TFormateurAvecFlux(IFormatter& AFormateur) : TAvecInterfaces(AFormateur) {}
  void CopierFlux(int32_t ANumeroFlux, const std::string& ANomFlux, IFormatter& ACible) override {
    ACible.EcrireString(ANomFlux + std::to_string(ANumeroFlux));
    if (ANumeroFlux < 0) throw EReadError("flux illisible");
  }
};

class TListeAvecFlux : public TListeZudFormatterClass {
  QV_CLASSE(TListeAvecFlux, TListeZudFormatterClass)

protected:
  void DeclarerClasses() override {
    ClasseEcriture = ClasseZudDatabaseFormatter<TFormateurAvecFlux>();
    Classes = {ClasseEcriture};
  }
};

class TBaseFlux : public TZurUriz {
public:
  explicit TBaseFlux(TRef<IListeZudFormatterClass> AListe)
      : TZurUriz(1, nullptr, 0u, Application(), ".qvb", std::move(AListe)) {}

protected:
  void DeclarerZudDonnees() override {
    auto L = std::make_unique<test::TTableEssai>("Salles", nullptr);
    L->FLignes = {"salle 1", "salle 2"};
    AjouterZudDonnee(std::move(L));
  }

private:
  static TypeApplicationZurUriz Application() {
    TypeApplicationZurUriz L;
    L.VersionProduit.Numeros = {2024, 3, 1, 0};
    L.Produit = PVX_QV;
    return L;
  }
};

std::string Chaine(const std::string& ATexte) {
  const auto N = static_cast<int32_t>(ATexte.size());
  return std::string(reinterpret_cast<const char*>(&N), 4) + ATexte;
}

// One flow of a base goes when its formatter class reads flows; otherwise, or when reading
// the flow fails, the whole base file goes instead, never after a piece of the flow.
TEST(EcritureFlux, UnFluxOuLeFichierEntier) {
  const fs::path LDossier = fs::temp_directory_path() / ("qv_ecriture_flux_" + std::to_string(::getpid()));
  fs::create_directories(LDossier);
  const std::string LNom = (LDossier / "base.qvb").string();
  const std::string LAvant = "déjà là";
  const struct {
    const char* Nom;
    TRef<IListeZudFormatterClass> Liste;
    int32_t Numero;
    std::string Attendu;  // empty: the whole file
  } LCas[] = {
      {"format sans flux", ListeZudFormatterClassQV(), 3, ""},
      {"format à flux", InterfaceDe<IListeZudFormatterClass>(Creer<TListeAvecFlux>()), 3, Chaine("Cours3")},
      {"flux en échec", InterfaceDe<IListeZudFormatterClass>(Creer<TListeAvecFlux>()), -2, ""},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    std::unique_ptr<TBaseFlux, TLibererObjet> B(Creer<TBaseFlux>(C.Liste));
    TRef<IResultat> R;
    B->CreerBaseVide(R, nullptr, false, true);
    B->CreerFichiers(R, LNom);
    ASSERT_FALSE(R);
    TFluxMemoire LFlux(LAvant);
    LFlux.SetPosition(LFlux.Taille());
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    B->EcrireFluxVersFormateur("Cours", C.Numero, *F);
    const std::string LFichier = test::LireFichier(LNom);
    EXPECT_GT(LFichier.size(), 100u);
    EXPECT_TRUE(LFlux.EnChaine() == LAvant + (C.Attendu.empty() ? LFichier : C.Attendu));
  }
  fs::remove_all(LDossier);
}

}  // namespace
}  // namespace qv
