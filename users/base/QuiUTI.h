// The caller identities of the users base: an administrative user of the server's users base
// (a console, an administrative desktop client, a hosting administrator), read from the users
// base in service, and the same user seen from a published planning base. The users base,
// the user's article number and the planning base are found on first use and kept until
// ViderCaches, since rights are asked of them on every call.
#pragma once

#include <cstdint>
#include <string>

#include "admin/configuration/InfosServeurDonneesEnCours.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/login/QuiUTI.h"

namespace qv {

class TQuiUTI : public TAvecInterfaces<TQui, IQuiUtilisateurUTI> {
  QV_CLASSE(TQuiUTI, TQui)
  TQuiUTI(TRef<IGestionBaseUtilisateurs> AGestion, uint32_t AIdentUtilisateur)
      : FGestion(std::move(AGestion)), FIdent(AIdentUtilisateur) {}

  uint32_t Ident() override { return FIdent; }
  // 0 when the users base has no user of that ident.
  uint32_t Numero() override;
  uint8_t GenreIndividu() override { return 0; }
  void ViderCaches() override;
  // Always civility, surname and first name, whatever AMode asks.
  std::string Nom(TypeModeNomEtPrenom AMode) override;
  TypeLoginChiffre Login() override;
  // The password as the record keeps it: its fingerprint.
  TypeMotDePasseChiffre MotDePasse() override;
  std::string EMail() override;
  bool EstSuperUtilisateur() override;

  // IQuiUtilisateurUTI
  uint32_t NumeroUtilisateurUTI() override { return Numero(); }
  uint32_t IdentUtilisateurUTI() override { return FIdent; }
  // Empty without a users base; else the identifier of the user's CAS source, in clear.
  std::string LoginEnClair() override;

  bool EstAdminBasePotentiel();
  // False without a users base; raises "Test non pertinent" while it has no current data server.
  bool EstAffecteAuServeurDonneesCourant();

  // Nil when there is none.
  TBaseXiUTI* BaseUTI();

private:
  // False when the users base or the user's article is missing.
  bool LireUtilisateur(struct TypeUtilisateur& AUtilisateur);

  TBaseXiUTI* FBaseUTI = nullptr;
  uint32_t FNumero = 0;
  TRef<IGestionBaseUtilisateurs> FGestion;
  uint32_t FIdent;
};

class TQuiUTIBaseProduit : public TQuiUTI {
  QV_CLASSE(TQuiUTIBaseProduit, TQuiUTI)
  TQuiUTIBaseProduit(TRef<IGestionBaseUtilisateurs> AGestion, uint32_t AIdentUtilisateur,
                     TRef<IFournisseurBaseProduit> AFournisseur, TRef<IInfosServeurDonneesEnCours> AServeur)
      : TQuiUTI(std::move(AGestion), AIdentUtilisateur), FFournisseur(std::move(AFournisseur)), FServeur(std::move(AServeur)) {}

  void ViderCaches() override;
  TObjet* BaseProduit();
  // False without a users base; else whether the user is assigned to the data server this
  // planning runs under.
  bool EstAffecteAuServeurDonneesBaseProduit();

private:
  TObjet* FBaseProduit = nullptr;
  TRef<IFournisseurBaseProduit> FFournisseur;
  TRef<IInfosServeurDonneesEnCours> FServeur;
};

}  // namespace qv
