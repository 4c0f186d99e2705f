#include "model/basefiles/InfosFlux.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "core/serialisation/BinaryFormatter.h"
#include "model/basefiles/DictionnaireFlux.h"
#include "model/basefiles/GestionFlux.h"

namespace qv {
namespace {

using TFormateurPropre = std::unique_ptr<TBinaryFormatter, TLibererObjet>;
TFormateurPropre Formateur(TFlux& AFlux) { return TFormateurPropre(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false)); }

std::string Forme(TObjetSerialisable& AObjet) {
  TFluxMemoire LFlux;
  AObjet.Serialiser(*Formateur(LFlux), nullptr);
  return LFlux.EnChaine();
}

template <class T>
std::unique_ptr<T, TLibererObjet> Relire(const std::string& AForme) {
  std::unique_ptr<T, TLibererObjet> L(Creer<T>(false));
  TFluxMemoire LFlux(AForme);
  L->Deserialiser(*Formateur(LFlux), nullptr);
  return L;
}

std::string Octets(std::initializer_list<int> A) {
  std::string L;
  for (int O : A) L += static_cast<char>(O);
  return L;
}

TEST(InfosFlux, LesFormesSontCellesQueLesAutresProgrammesLisent) {
  std::unique_ptr<TInfosProductionFluxZurUriz, TLibererObjet> LDemande(Creer<TInfosProductionFluxZurUriz>(false));
  LDemande->FFluxBrut = true;
  LDemande->FIdentifiant.D1 = 0x04030201;
  LDemande->FZudDonneesAFiltrer = {"Cours"};
  // Flag, GUID, empty digests as a zero length and nothing more, one name.
  EXPECT_EQ(Forme(*LDemande), Octets({1, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}) + "Cours");
  LDemande->FEmpreintesClient = {9, 8};
  const auto LRelue = Relire<TInfosProductionFluxZurUriz>(Forme(*LDemande));
  EXPECT_TRUE(LRelue->FFluxBrut);
  EXPECT_EQ(LRelue->FIdentifiant.D1, 0x04030201u);
  EXPECT_EQ(LRelue->FEmpreintesClient, (TypeOctets{9, 8}));
  EXPECT_EQ(LRelue->FZudDonneesAFiltrer, std::vector<std::string>{"Cours"});

  std::unique_ptr<TInfosExploitationFluxZurUriz, TLibererObjet> LExploitation(Creer<TInfosExploitationFluxZurUriz>(false));
  LExploitation->FAvecFichiersExternes = true;
  LExploitation->FEnregistrerSous = true;
  LExploitation->FNomFichier = "b";
  EXPECT_EQ(Forme(*LExploitation), Octets({0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0}) + "b");

  std::unique_ptr<TInfosFluxParametresUtilisateur, TLibererObjet> LParametres(Creer<TInfosFluxParametresUtilisateur>(false));
  LParametres->FFluxBrut = true;
  LParametres->FGenreUtilisateur = 7;
  LParametres->FIdentUtilisateur = 0x0102;
  LParametres->FGenreBaseDemandee = GBD_BaseAnneePrecedente;
  EXPECT_EQ(Forme(*LParametres), Octets({7, 2, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Relire<TInfosFluxParametresUtilisateur>(Forme(*LParametres))->FGenreBaseDemandee, GBD_BaseAnneePrecedente);
  EXPECT_EQ(LParametres->MessageTransfert(), "Transfert des paramètres utilisateur en cours...");
  EXPECT_EQ(LParametres->MessageInitialisation(), "Initialisation du transfert ...");
}

TEST(InfosFlux, UneFormeCoupeeOuDemesureeEstRefusee) {
  const struct {
    const char* Nom;
    std::string Forme;
  } LCas[] = {
      {"coupée dans le GUID", Octets({1, 1, 2})},
      {"nombre de noms démesuré", Octets({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f})},
      {"longueur d'empreintes démesurée", Octets({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f})},
  };
  for (const auto& C : LCas) EXPECT_THROW(Relire<TInfosProductionFluxZurUriz>(C.Forme), Exception) << C.Nom;
  EXPECT_THROW(Relire<TInfosProductionFluxBaseArchivee>(Octets({0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0})), Exception);
}

class TGestionFluxEssai : public TGestionFlux {
public:
  using TGestionFlux::TGestionFlux;
  bool EstConcernePar(TInfosFlux&, TypeTraitementFlux) override { return true; }
};

TEST(GestionFlux, LeFichierTemporaireSuitLeSeuil) {
  const struct {
    int32_t Seuil;
    int64_t Taille;
    bool Attendu;
  } LCas[] = {{78643200, 0, true}, {78643200, 78643199, false}, {78643200, 78643200, true}, {0, 0, false}, {0, 1 << 30, false}};
  for (const auto& C : LCas) {
    TRef<IGestionFlux> G(Creer<TGestionFluxEssai>(C.Seuil, ".zip"));
    std::string LExtension;
    EXPECT_EQ(G->UtiliserFichierTemporaire(C.Taille, LExtension), C.Attendu) << C.Seuil << " " << C.Taille;
    EXPECT_EQ(LExtension, ".zip");
  }
}

TEST(DictionnaireFlux, LesClesSontTrouveesSansEgardALaCasse) {
  std::unique_ptr<TDictionnaireFlux, TLibererObjet> D(Creer<TDictionnaireFlux>(false));
  D->FPaires = {{"annexe.pdf", {1}}, {"Image.PNG", {2, 3}}, {"zéro.txt", {}}};
  const auto LRelu = Relire<TDictionnaireFlux>(Forme(*D));
  EXPECT_EQ(LRelu->Cles(), D->Cles());
  EXPECT_EQ(LRelu->Valeur("image.png"), (TypeOctets{2, 3}));
  EXPECT_EQ(LRelu->Valeur("ANNEXE.PDF"), (TypeOctets{1}));
  EXPECT_TRUE(LRelu->Valeur("absente").empty());
}

}  // namespace
}  // namespace qv
