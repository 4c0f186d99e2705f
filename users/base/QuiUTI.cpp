#include "users/base/QuiUTI.h"

#include "users/base/BaseXiUTI.h"
#include "users/base/TableUTI_AffectationUtilisateur.h"
#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_SourcesIdentifiant.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

namespace {
// Civility, surname, first name.
constexpr uint8_t KFormatNomComplet = 5;
}  // namespace

TBaseXiUTI* TQuiUTI::BaseUTI() {
  if (!FBaseUTI && FGestion) FBaseUTI = FGestion->GetBase();
  return FBaseUTI;
}

uint32_t TQuiUTI::Numero() {
  if (FNumero == 0)
    if (TBaseXiUTI* B = BaseUTI()) FNumero = B->Utilisateurs()->NumeroDeIdent(FIdent);
  return FNumero;
}

void TQuiUTI::ViderCaches() {
  FBaseUTI = nullptr;
  FNumero = 0;
}

bool TQuiUTI::LireUtilisateur(TypeUtilisateur& AUtilisateur) {
  TBaseXiUTI* B = BaseUTI();
  const uint32_t N = Numero();
  return B && N != 0 && B->Utilisateurs()->LireArticle(N, AUtilisateur);
}

std::string TQuiUTI::Nom(TypeModeNomEtPrenom) {
  TBaseXiUTI* B = BaseUTI();
  return B ? B->Utilisateurs()->NomAffichageUtilisateur(Numero(), KFormatNomComplet) : std::string();
}

TypeLoginChiffre TQuiUTI::Login() {
  TypeUtilisateur L;
  return LireUtilisateur(L) ? L.SecretAuthentification.Login : TypeLoginChiffre{};
}

TypeMotDePasseChiffre TQuiUTI::MotDePasse() {
  TypeUtilisateur L;
  return LireUtilisateur(L) ? L.SecretAuthentification.EmpreinteNumerique_ : TypeMotDePasseChiffre{};
}

std::string TQuiUTI::EMail() {
  TypeUtilisateur L;
  return LireUtilisateur(L) ? BaseUTI()->Utilisateurs()->DechiffrerChaine(L.Email) : std::string();
}

bool TQuiUTI::EstSuperUtilisateur() {
  TypeUtilisateur L;
  return LireUtilisateur(L) && TXiUtilisateur::EstSuperUtilisateur(L);
}

std::string TQuiUTI::LoginEnClair() {
  TBaseXiUTI* B = BaseUTI();
  if (!B) return {};
  return B->IdSourcesIdentifiant()->IdentifiantDeUtilisateur(Numero(), SI_Cas).EnClair();
}

bool TQuiUTI::EstAdminBasePotentiel() {
  TBaseXiUTI* B = BaseUTI();
  return B && Numero() != 0 && B->Utilisateurs()->EstAdminBasePotentiel(Numero());
}

bool TQuiUTI::EstAffecteAuServeurDonneesCourant() {
  TBaseXiUTI* B = BaseUTI();
  if (!B) return false;
  const uint32_t LServeur = B->ServeursDonnees()->NumeroServeurDonneesCourant();
  if (LServeur == 0) throw Exception("Test non pertinent");
  return B->Affectations()->UtilisateurAffecteAuServeurDonnees(Numero(), LServeur);
}

void TQuiUTIBaseProduit::ViderCaches() {
  TQuiUTI::ViderCaches();
  FBaseProduit = nullptr;
}

TObjet* TQuiUTIBaseProduit::BaseProduit() {
  if (!FBaseProduit && FFournisseur) FBaseProduit = FFournisseur->BaseProduit();
  return FBaseProduit;
}

bool TQuiUTIBaseProduit::EstAffecteAuServeurDonneesBaseProduit() {
  TBaseXiUTI* B = BaseUTI();
  if (!B) return false;
  return B->Affectations()->UtilisateurAffecteAuServeurDonnees(Numero(), FServeur ? FServeur->NumeroServeurDonnees() : 0);
}

}  // namespace qv
