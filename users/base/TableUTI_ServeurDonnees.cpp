#include "users/base/TableUTI_ServeurDonnees.h"

namespace qv {

template class TXiClientServeur<TypeServeurDonnees>;
template class TXiClientServeur<TypeServeurSecondaire>;
template class TXiClientServeur<TypeUtilisateurServeurDonnees>;
template class TXiClientServeur<TypeModeleServeurDonnees>;

namespace {
class TEtatXiServeurDonnees : public TEtatXiClientServeur {
public:
  uint32_t FNumeroServeurDonneesCourant = 0;
};
}  // namespace

TXiServeurDonnees_Base::TXiServeurDonnees_Base()
    : FIndexGUID(CreerIndex(true, {"GUID"})),
      FIndexNomSysteme(CreerIndex(true, {"NomSysteme"})),
      FIndexNomPublie(CreerIndex({"NomPublie"}, [this](const TypeServeurDonnees& A) { return ModeIndexNomPublie(A); })) {}

bool TXiServeurDonnees::PeutSupprimerArticle(uint32_t ANumero) {
  return TXiServeurDonnees_Base::PeutSupprimerArticle(ANumero) && ANumero != FNumeroServeurDonneesCourant;
}

void TXiServeurDonnees::Vider() {
  TXiServeurDonnees_Base::Vider();
  FNumeroServeurDonneesCourant = 0;
}

void TXiServeurDonnees::InitialiserArticle(TypeServeurDonnees& ARecord) const {
  ARecord = TypeServeurDonnees{};
  ARecord.Synchronise = true;
}

TypeModeIndexation TXiServeurDonnees::ModeIndexNomPublie(const TypeServeurDonnees& ARecord) const {
  return ARecord.NomPublie.empty() ? modeNonIndexe : modeUnique;
}

uint32_t TXiServeurDonnees::NumeroServeurDonneesDeGUID(const std::string& AGUID) const {
  TypeServeurDonnees L;
  L.GUID = AGUID;
  return FIndexGUID->NumeroDeCle(L);
}

uint32_t TXiServeurDonnees::NumeroServeurDonneesDeNomSysteme(const std::string& ANomSysteme) const {
  TypeServeurDonnees L;
  L.NomSysteme = ANomSysteme;
  return FIndexNomSysteme->NumeroDeCle(L);
}

TEtatXi* TXiServeurDonnees::CreerEtat() const { return Creer<TEtatXiServeurDonnees>(); }

void TXiServeurDonnees::CopierEtat(TEtatXi& ADestination) const {
  TXiServeurDonnees_Base::CopierEtat(ADestination);
  static_cast<TEtatXiServeurDonnees&>(ADestination).FNumeroServeurDonneesCourant = FNumeroServeurDonneesCourant;
}

void TXiServeurDonnees::RestaurerEtat(const TEtatXi& ASource) {
  TXiServeurDonnees_Base::RestaurerEtat(ASource);
  if (FServeurDonneesCourantDefini)
    FNumeroServeurDonneesCourant = static_cast<const TEtatXiServeurDonnees&>(ASource).FNumeroServeurDonneesCourant;
}

std::string TRequetesVisuServeurDonnees::TexteServeurDonnees(uint32_t ANumero) const {
  const TypeServeurDonnees* L = FTable ? FTable->ArticleDeNumero(ANumero, mlNil) : nullptr;
  return L ? L->NomSysteme : std::string();
}

TXiServeurSecondaire_Base::TXiServeurSecondaire_Base(TXiServeurDonnees* ATableServeursDonnees)
    : FServeursDonnees(ATableServeursDonnees),
      FIndexGUID(CreerIndex(true, {"GUID"})),
      FIndexServeurGenreNom(CreerIndex(true, {"NumeroServeurDonnees", "Genre", "NomPublie"})) {}

void TXiServeurSecondaire_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroServeurDonnees", FServeursDonnees, false);
}

void TXiServeurSecondaire::InitialiserArticle(TypeServeurSecondaire& ARecord) const {
  ARecord = TypeServeurSecondaire{};
  ARecord.Synchronise = true;
}

uint32_t TXiServeurSecondaire::NumeroServeurSecondaireDeGUID(const std::string& AGUID) const {
  TypeServeurSecondaire L;
  L.GUID = AGUID;
  return FIndexGUID->NumeroDeCle(L);
}

TXiUtilisateurServeurDonnees_Base::TXiUtilisateurServeurDonnees_Base(TXiServeurDonnees* ATableServeursDonnees)
    : FServeursDonnees(ATableServeursDonnees),
      FIndexIdentifiant(CreerIndex(true, {"Identifiant"})),
      FIndexServeurDonnees(CreerIndex(false, {"NumeroServeurDonnees"})) {}

void TXiUtilisateurServeurDonnees_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroServeurDonnees", FServeursDonnees, false);
}

uint32_t TXiUtilisateurServeurDonnees::NumeroUtilisateurServeurDonneesDeIdentifiant(const TGUID& AIdentifiant) const {
  TypeUtilisateurServeurDonnees L;
  L.Identifiant = AIdentifiant;
  return FIndexIdentifiant->NumeroDeCle(L);
}

TXiModeleServeurDonnees_Base::TXiModeleServeurDonnees_Base()
    : FIndexNom(CreerIndex(true, {"NomModeleServeurDonnees"})) {}

uint32_t TXiModeleServeurDonnees::NumeroModeleServeurDonneesDeNom(const std::string& ANom) const {
  TypeModeleServeurDonnees L;
  L.NomModeleServeurDonnees = ANom;
  return FIndexNom->NumeroDeCle(L);
}

}  // namespace qv
