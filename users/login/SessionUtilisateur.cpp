#include "users/login/SessionUtilisateur.h"

#include <cstring>

#include "core/crypto/Empreintes.h"

namespace qv {

std::string IdentifiantJournalSession(const TGUID& AIdSession) {
  const TypeEmpreinteSha256 LEmpreinte = CalculerSha256(&AIdSession, sizeof(AIdSession));
  TGUID L;
  std::memcpy(&L, LEmpreinte.data(), sizeof(L));
  return L.EnChaine();
}

// ---- Identities

uint32_t TQuiBaseProduit::Numero() {
  if (FNumero == 0) FNumero = CalculerNumero();
  return FNumero;
}

void TQuiBaseProduit::ViderCaches() {
  FBaseProduit = nullptr;
  FNumero = 0;
}

TObjet* TQuiBaseProduit::BaseProduit() {
  if (!FBaseProduit && FFournisseurBaseProduit) FBaseProduit = FFournisseurBaseProduit->BaseProduit();
  return FBaseProduit;
}

std::string TQuiApplication::Nom(TypeModeNomEtPrenom) {
  return FInformationApplication ? FInformationApplication->NomAvecVersion(4, 18) : std::string();
}

// ---- Session

TSessionUtilisateur::TSessionUtilisateur(TypeGenreSession AGenre, const TGUID& AIdSession, TypeObjetsAssocies AObjetsAssocies,
                                         const TGUID& AIdInterlocuteur, TQui* AQui, const TypeInfosConnexionSession& AInfosConnexion,
                                         const TypeRemplisseurs& ARemplisseurs)
    : TAvecInterfaces(true),
      FGenre(AGenre),
      FIdSession(AIdSession),
      FObjetsAssocies(std::move(AObjetsAssocies)),
      FIdInterlocuteur(AIdInterlocuteur),
      FExtensions(Creer<TDictionnaireExtensions>()),
      FExtensionsTemporaires(Creer<TDictionnaireExtensions>()),
      FQui(AQui),
      FInfosConnexion(AInfosConnexion) {
  // Fillers may hold the session while it is built: an object still under construction is
  // not freed when such a reference goes.
  for (const TRef<IRemplisseurSessionUtilisateur>& R : ARemplisseurs) {
    if (!R || !R->Concerne(this)) continue;
    if (R->EstPret())
      R->Remplir(this);
    else
      FRemplisseursEnAttente.push_back(R);
  }
  FHeureCreation = Maintenant();
}

TSessionUtilisateur::~TSessionUtilisateur() {
  FExtensionsTemporaires->Vider();
  FExtensionsTemporaires.reset();
  FExtensions->Vider();
  FExtensions.reset();
  FQui.reset();
}

void TSessionUtilisateur::VerifierValidite() const {
  if (FInvalide) throw Exception(KMessageSessionInvalide);
}

void TSessionUtilisateur::ViderCachesQui() {
  if (FQui) FQui->ViderCaches();
}

void TSessionUtilisateur::AppliquerRemplisseursEnAttente() {
  for (const TRef<IRemplisseurSessionUtilisateur>& R : TypeRemplisseurs(FRemplisseursEnAttente)) {
    if (!R->EstPret()) throw Exception(KMessagePasPretEncore);
    R->Remplir(this);
  }
  FRemplisseursEnAttente.clear();
}

TypeGenreSession TSessionUtilisateur::Genre() {
  VerifierValidite();
  return FGenre;
}

TGUID TSessionUtilisateur::IdSession() {
  VerifierValidite();
  return FIdSession;
}

TGUID TSessionUtilisateur::IdInterlocuteur() {
  VerifierValidite();
  return FIdInterlocuteur;
}

void TSessionUtilisateur::DefinirIdInterlocuteur(const TGUID& AId) {
  VerifierValidite();
  FIdInterlocuteur = AId;
}

TDateTime TSessionUtilisateur::HeureCreation() {
  VerifierValidite();
  return FHeureCreation;
}

void TSessionUtilisateur::AjouterExtension(const TGUID& AGuid, TRef<IInterface> AExtension) {
  VerifierValidite();
  FExtensions->AjouterExtension(AGuid, std::move(AExtension));
}

void TSessionUtilisateur::AjouterExtensionTemporaire(const TGUID& AGuid, TRef<IInterface> AExtension) {
  VerifierValidite();
  FExtensionsTemporaires->AjouterExtension(AGuid, std::move(AExtension));
}

void TSessionUtilisateur::SupprimerExtensionTemporaire(const TGUID& AGuid) {
  VerifierValidite();
  FExtensionsTemporaires->SupprimerExtension(AGuid);
}

TDictionnaireExtensions& TSessionUtilisateur::Extensions() {
  VerifierValidite();
  return *FExtensions;
}

TDictionnaireExtensions& TSessionUtilisateur::ExtensionsTemporaires() {
  VerifierValidite();
  return *FExtensionsTemporaires;
}

void TSessionUtilisateur::ViderExtensionsTemporaires() {
  if (!FExtensionsTemporaires->EstVide()) FExtensionsTemporaires->Vider();
}

TypeInfosConnexionSession TSessionUtilisateur::InfosConnexion() {
  VerifierValidite();
  return FInfosConnexion;
}

TypeObjetsAssocies TSessionUtilisateur::ObjetsAssocies() {
  VerifierValidite();
  return FObjetsAssocies;
}

TRef<ISessionUtilisateur> TSessionUtilisateur::DepilerSession() {
  if (FSessionsEmpilees.empty()) return nullptr;
  TRef<ISessionUtilisateur> L = std::move(FSessionsEmpilees.back());
  FSessionsEmpilees.pop_back();
  return L;
}

bool TSessionUtilisateur::ConnaitExtension(const TGUID& AGuid) {
  VerifierValidite();
  return FExtensionsTemporaires->Connait(AGuid) || FExtensions->Connait(AGuid);
}

bool TSessionUtilisateur::TryGetExtension(const TGUID& AGuid, TRef<IInterface>& AExtension) {
  VerifierValidite();
  if (FExtensionsTemporaires->TryGetNonType(AGuid, AExtension)) return true;
  if (FExtensions->TryGetNonType(AGuid, AExtension)) return true;
  AExtension = nullptr;
  return false;
}

}  // namespace qv
