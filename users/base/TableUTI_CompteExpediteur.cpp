#include "users/base/TableUTI_CompteExpediteur.h"

#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

template class TXiClientServeur<TypeCompteExpediteur>;
template class TXiClientServeur<TypeInformationsExpediteur>;

TXiCompteExpediteurUTI_Base::TXiCompteExpediteurUTI_Base() : FIndexAdresse(CreerIndex(true, {"Adresse"})) {}

uint32_t TXiCompteExpediteurUTI::NumeroParAdresse(const TypeChaineChiffree& AAdresse) const {
  TypeCompteExpediteur L;
  L.Adresse = AAdresse;
  return FIndexAdresse->NumeroDeCle(L);
}

TXiInformationsExpediteur_Base::TXiInformationsExpediteur_Base(TXiCompteExpediteurUTI* ACompteExpediteur,
                                                               TXiServeurDonnees* AServeursDonnees,
                                                               TXiUtilisateur* AUtilisateurs,
                                                               TXiUtilisateurServeurDonnees* AUtilisateursServeurDonnees)
    : FComptes(ACompteExpediteur),
      FServeursDonnees(AServeursDonnees),
      FUtilisateurs(AUtilisateurs),
      FUtilisateursServeurDonnees(AUtilisateursServeurDonnees),
      FIndexCompteUtilisateurServeur(
          CreerIndex(true, {"NumeroCompteExpediteur", "NumeroUtilisateur", "GenreUtilisateur", "NumeroServeurDonnees"})),
      FIndexCompteUtilisateur(CreerIndex(false, {"NumeroCompteExpediteur", "NumeroUtilisateur", "GenreUtilisateur"})),
      FIndexUtilisateur(CreerIndex(false, {"NumeroUtilisateur", "GenreUtilisateur"})),
      FIndexServeurDonnees(CreerIndex(false, {"NumeroServeurDonnees"})) {}

void TXiInformationsExpediteur_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroCompteExpediteur", FComptes, false);
  DeclarerReferencement("NumeroServeurDonnees", FServeursDonnees, false);
  DeclarerReferencementParGenre(&InfoType<TypeGenreUtilisateur>(), false, "NumeroUtilisateur", "GenreUtilisateur", true);
}

void TXiInformationsExpediteur::InitialiserArticle(TypeInformationsExpediteur& ARecord) const {
  ARecord = TypeInformationsExpediteur{};
  ARecord.TousEnCopieCachee = true;
  ARecord.EnvoyerSurLeServeur = true;
}

uint32_t TXiInformationsExpediteur::NumeroInformation(uint32_t ANumeroCompte, uint32_t ANumeroUtilisateur,
                                                      TypeGenreUtilisateur AGenre, uint32_t ANumeroServeurDonnees) const {
  TypeInformationsExpediteur L;
  L.NumeroCompteExpediteur = ANumeroCompte;
  L.NumeroUtilisateur = ANumeroUtilisateur;
  L.GenreUtilisateur = AGenre;
  L.NumeroServeurDonnees = ANumeroServeurDonnees;
  return FIndexCompteUtilisateurServeur->NumeroDeCle(L);
}

std::vector<uint32_t> TXiInformationsExpediteur::InformationsDuCompte(uint32_t ANumeroCompte) const {
  TypeInformationsExpediteur L;
  L.NumeroCompteExpediteur = ANumeroCompte;
  return FIndexCompteUtilisateur->NumerosDeCle(L, 1);
}

std::vector<uint32_t> TXiInformationsExpediteur::InformationsDeUtilisateur(uint32_t ANumeroUtilisateur,
                                                                           TypeGenreUtilisateur AGenre) const {
  TypeInformationsExpediteur L;
  L.NumeroUtilisateur = ANumeroUtilisateur;
  L.GenreUtilisateur = AGenre;
  return FIndexUtilisateur->NumerosDeCle(L);
}

uint32_t TXiInformationsExpediteur::CompteDeAdresse(const std::string& AAdresse) const {
  return FComptes->NumeroParAdresse(FComptes->ChiffrerChaine(AAdresse));
}

uint32_t TXiInformationsExpediteur::CompteDeInformation(uint32_t ANumero) const {
  const TypeInformationsExpediteur* L = ArticleDeNumero(ANumero, mlNil);
  return L ? L->NumeroCompteExpediteur : 0;
}

std::vector<uint32_t> TXiInformationsExpediteur::InformationsParAdresse(const std::string& AAdresse,
                                                                        uint32_t ANumeroUtilisateur,
                                                                        TypeGenreUtilisateur AGenre) const {
  const uint32_t LCompte = CompteDeAdresse(AAdresse);
  if (LCompte == 0) return {};
  TypeInformationsExpediteur L;
  L.NumeroCompteExpediteur = LCompte;
  L.NumeroUtilisateur = ANumeroUtilisateur;
  L.GenreUtilisateur = AGenre;
  return FIndexCompteUtilisateur->NumerosDeCle(L);
}

uint32_t TXiInformationsExpediteur::NumeroInformationParAdresse(const std::string& AAdresse, uint32_t ANumeroUtilisateur,
                                                                TypeGenreUtilisateur AGenre,
                                                                uint32_t ANumeroServeurDonnees) const {
  const uint32_t LCompte = CompteDeAdresse(AAdresse);
  return LCompte == 0 ? 0 : NumeroInformation(LCompte, ANumeroUtilisateur, AGenre, ANumeroServeurDonnees);
}

uint32_t TXiInformationsExpediteur::CompteParAdresse(const std::string& AAdresse, uint32_t ANumeroUtilisateur,
                                                     TypeGenreUtilisateur AGenre) const {
  const std::vector<uint32_t> L = InformationsParAdresse(AAdresse, ANumeroUtilisateur, AGenre);
  return L.empty() ? 0 : CompteDeInformation(L.front());
}

uint32_t TXiInformationsExpediteur::CompteParAdresseEtServeur(const std::string& AAdresse, uint32_t ANumeroUtilisateur,
                                                              TypeGenreUtilisateur AGenre,
                                                              uint32_t ANumeroServeurDonnees) const {
  return CompteDeInformation(NumeroInformationParAdresse(AAdresse, ANumeroUtilisateur, AGenre, ANumeroServeurDonnees));
}

}  // namespace qv
