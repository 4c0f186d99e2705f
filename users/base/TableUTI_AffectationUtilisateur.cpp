#include "users/base/TableUTI_AffectationUtilisateur.h"

#include <algorithm>
#include <set>

#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

template class TXiClientServeur<TypeAffectationUtilisateur>;
template class TXiClientServeur<TypeModeleAffectationUtilisateur>;

namespace {
bool EstBlanc(const std::string& A) {
  return std::all_of(A.begin(), A.end(), [](unsigned char C) { return C <= ' '; });
}
}  // namespace

TXiAffectationUtilisateur_Base::TXiAffectationUtilisateur_Base(TXiGroupeUtilisateurs* ATableGroupes,
                                                               TXiServeurDonnees* ATableServeursDonnees,
                                                               TXiUtilisateur* ATableUtilisateurs)
    : FGroupes(ATableGroupes),
      FServeursDonnees(ATableServeursDonnees),
      FUtilisateurs(ATableUtilisateurs),
      FIndexServeurUtilisateur(CreerIndex(true, {"NumeroServeurDonnees", "NumeroUtilisateur"})),
      FIndexGroupe(CreerIndex(false, {"NumeroGroupeUtilisateurs"})),
      FIndexUtilisateur(CreerIndex(false, {"NumeroUtilisateur"})) {}

void TXiAffectationUtilisateur_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroGroupeUtilisateurs", FGroupes, false);
  DeclarerReferencement("NumeroServeurDonnees", FServeursDonnees, false);
  DeclarerReferencement("NumeroUtilisateur", FUtilisateurs, false);
}

void TXiAffectationUtilisateur::InitialiserArticle(TypeAffectationUtilisateur& ARecord) const {
  ARecord = TypeAffectationUtilisateur{};
  ARecord.Synchronise = true;
}

std::vector<uint32_t> TXiAffectationUtilisateur::AffectationsDeUtilisateur(uint32_t AUtilisateur) const {
  TypeAffectationUtilisateur L;
  L.NumeroUtilisateur = AUtilisateur;
  return FIndexUtilisateur->NumerosDeCle(L);
}

uint32_t TXiAffectationUtilisateur::ChercherAffectation(uint32_t AUtilisateur, uint32_t AServeur,
                                                        TypeAffectationUtilisateur& ARecord) const {
  TypeAffectationUtilisateur L;
  L.NumeroServeurDonnees = AServeur;
  L.NumeroUtilisateur = AUtilisateur;
  const uint32_t LNumero = FIndexServeurUtilisateur->NumeroDeCle(L);
  if (LNumero != 0) ARecord = ArticleExistant(LNumero);
  return LNumero;
}

uint32_t TXiAffectationUtilisateur::NumeroGroupeUtilisateurSurServeurDonnees(uint32_t AUtilisateur,
                                                                            uint32_t AServeur) const {
  if (AUtilisateur == FUtilisateurs->NumeroAdministrateurInitial()) return FGroupes->NumeroGroupeAdministrateur();
  TypeAffectationUtilisateur L;
  return ChercherAffectation(AUtilisateur, AServeur, L) != 0 ? L.NumeroGroupeUtilisateurs : 0;
}

uint32_t TXiAffectationUtilisateur::GroupeUtilisateurSurServeurDonnees(uint32_t AUtilisateur, uint32_t AServeur,
                                                                       TypeGroupeUtilisateurs& AGroupe) const {
  const uint32_t LGroupe = NumeroGroupeUtilisateurSurServeurDonnees(AUtilisateur, AServeur);
  AGroupe = TypeGroupeUtilisateurs{};
  if (LGroupe != 0) FGroupes->LireArticle(LGroupe, AGroupe);
  return LGroupe;
}

TypeGenreAutorisation TXiAffectationUtilisateur::GenreAutorisationSurServeurDonnees(uint32_t AUtilisateur,
                                                                                    uint32_t AServeur) const {
  if (!FUtilisateurs->Existe(AUtilisateur)) return GA_Consult;
  if (AUtilisateur == FUtilisateurs->NumeroAdministrateurInitial()) return GA_Admin;
  TypeGroupeUtilisateurs LGroupe;
  return GroupeUtilisateurSurServeurDonnees(AUtilisateur, AServeur, LGroupe) != 0 ? LGroupe.Autorisations : GA_Consult;
}

std::vector<uint32_t> TXiAffectationUtilisateur::ServeursDonneesAdministresPar(uint32_t AUtilisateur) const {
  if (AUtilisateur == FUtilisateurs->NumeroAdministrateurInitial()) return FServeursDonnees->Numeros();
  if (!FUtilisateurs->EstAdminBasePotentiel(AUtilisateur)) return {};
  std::set<uint32_t> LServeurs;
  for (uint32_t LNumero : AffectationsDeUtilisateur(AUtilisateur)) {
    const uint32_t LServeur = ArticleExistant(LNumero).NumeroServeurDonnees;
    TypeGroupeUtilisateurs LGroupe;
    if (GroupeUtilisateurSurServeurDonnees(AUtilisateur, LServeur, LGroupe) != 0 && LGroupe.Autorisations == GA_Admin)
      LServeurs.insert(LServeur);
  }
  return {LServeurs.begin(), LServeurs.end()};
}

std::vector<uint32_t> TXiAffectationUtilisateur::UtilisateursDuGroupeSurServeurDonnees(uint32_t AGroupe,
                                                                                     uint32_t AServeur) const {
  TypeAffectationUtilisateur L;
  L.NumeroGroupeUtilisateurs = AGroupe;
  std::vector<uint32_t> LUtilisateurs;
  for (uint32_t LNumero : FIndexGroupe->NumerosDeCle(L)) {
    const TypeAffectationUtilisateur& A = ArticleExistant(LNumero);
    if (A.NumeroServeurDonnees == AServeur) LUtilisateurs.push_back(A.NumeroUtilisateur);
  }
  return LUtilisateurs;
}

bool TXiAffectationUtilisateur::UtilisateurAffecteAuServeurDonnees(uint32_t AUtilisateur, uint32_t AServeur) const {
  if (AUtilisateur == FUtilisateurs->NumeroInvite()) return false;
  if (AUtilisateur == FUtilisateurs->NumeroAdministrateurInitial()) return true;
  TypeAffectationUtilisateur L;
  if (ChercherAffectation(AUtilisateur, AServeur, L) == 0) return false;
  const TypeGroupeUtilisateurs* LGroupe = FGroupes->ArticleDeNumero(L.NumeroGroupeUtilisateurs, mlNil);
  return LGroupe && LGroupe->Autorisations == GA_Admin;
}

TXiModeleAffectationUtilisateur_Base::TXiModeleAffectationUtilisateur_Base(TXiGroupeUtilisateurs* ATableGroupes,
                                                                           TXiModeleServeurDonnees* ATableModeles,
                                                                           TXiUtilisateur* ATableUtilisateurs)
    : FGroupes(ATableGroupes),
      FModeles(ATableModeles),
      FUtilisateurs(ATableUtilisateurs),
      FIndexModeleUtilisateur(CreerIndex(true, {"NumeroModeleServeurDonnees", "NumeroUtilisateur"})),
      FIndexGroupe(CreerIndex(false, {"NumeroGroupeUtilisateurs"})),
      FIndexUtilisateur(CreerIndex(false, {"NumeroUtilisateur"})) {}

void TXiModeleAffectationUtilisateur_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroGroupeUtilisateurs", FGroupes, false);
  DeclarerReferencement("NumeroModeleServeurDonnees", FModeles, false);
  DeclarerReferencement("NumeroUtilisateur", FUtilisateurs, false);
}

std::vector<uint32_t> TXiModeleAffectationUtilisateur::AffectationsDuModele(uint32_t AModele) const {
  TypeModeleAffectationUtilisateur L;
  L.NumeroModeleServeurDonnees = AModele;
  return FIndexModeleUtilisateur->NumerosDeCle(L, 1);
}

std::vector<uint32_t> TXiModeleAffectationUtilisateur::UtilisateursDuModeleEtGroupe(uint32_t AModele,
                                                                                    uint32_t AGroupe) const {
  std::set<uint32_t> LUtilisateurs;
  for (uint32_t LNumero : AffectationsDuModele(AModele)) {
    const TypeModeleAffectationUtilisateur& L = ArticleExistant(LNumero);
    if (L.NumeroGroupeUtilisateurs == AGroupe) LUtilisateurs.insert(L.NumeroUtilisateur);
  }
  return {LUtilisateurs.begin(), LUtilisateurs.end()};
}

bool TRequetesUtilisateur::EstSuperUtilisateurExistant(uint32_t AUtilisateur) const {
  const TypeUtilisateur* L = FUtilisateurs->ArticleDeNumero(AUtilisateur, mlNil);
  return L && TXiUtilisateur::EstSuperUtilisateur(*L);
}

std::vector<uint32_t> TRequetesUtilisateur::UtilisateursAffectables(uint32_t AServeur, uint32_t AGroupe) const {
  const bool LAdmin = FGroupes->EstGroupeAdministrateur(AGroupe);
  std::vector<uint32_t> L;
  for (uint32_t LNumero : FUtilisateurs->Numeros()) {
    const TypeUtilisateur* U = FUtilisateurs->ArticleDeNumero(LNumero, mlNil);
    if (!U) continue;
    if (LAdmin ? !U->FonctionsUtilisateur.Contient(FU_AdminBasePotentiel) : TXiUtilisateur::EstSuperUtilisateur(*U))
      continue;
    if (LNumero == FUtilisateurs->NumeroAdministrateurInitial() || LNumero == FUtilisateurs->NumeroInvite()) continue;
    const uint32_t LGroupeActuel = FAffectations->NumeroGroupeUtilisateurSurServeurDonnees(LNumero, AServeur);
    if (LGroupeActuel == 0 || LGroupeActuel == AGroupe) L.push_back(LNumero);
  }
  std::sort(L.begin(), L.end());
  return L;
}

std::string TRequetesUtilisateur::EMailSuperUtilisateur() const {
  std::string L = FUtilisateurs->EMailUtilisateur(FUtilisateurs->PremierSuperUtilisateurAvecMotDePasse());
  if (!EstBlanc(L)) return L;
  for (uint32_t LNumero : FUtilisateurs->SuperUtilisateurs()) {
    L = FUtilisateurs->EMailUtilisateur(LNumero);
    if (!EstBlanc(L)) return L;
  }
  return L;
}

}  // namespace qv
