// Who calls and in which session: the caller identities (TQui and its kinds), the session
// object with its two extension dictionaries, the record of how its login went, and the two
// plug-in protocols through which other subsystems make a session's identity and fill it
// with rights. Sessions are made only by the session manager (GestionSessionsUtilisateurs.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Horodatage.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/vocabulary/Administration.h"
#include "core/base/vocabulary/Personnes.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

// Raised with "Droits insuffisants" when a session lacks a right or a rights object.
QV_DECLARER_EXCEPTION(EExceptionDroitsInsuffisants, Exception);

inline constexpr const char* KMessageDroitsInsuffisants = "Droits insuffisants";
inline constexpr const char* KMessageSessionInvalide = "Session invalide";
inline constexpr const char* KMessagePasPretEncore = "Pas prêt encore ?";

// A session's GUID is its login token, a bearer credential: traces, journals and labels show
// this instead, the first 16 bytes of the token's SHA-256 in the braced GUID form.
std::string IdentifiantJournalSession(const TGUID& AIdSession);

// ---- Caller identities

// Created without automatic release: the session that holds it frees it.
class TQui : public TObjetInterfacable {
  QV_CLASSE(TQui, TObjetInterfacable)
  TQui() : TObjetInterfacable(false) {}

  virtual uint32_t Ident() = 0;
  virtual uint32_t Numero() = 0;
  virtual uint8_t GenreIndividu() = 0;
  virtual void ViderCaches() {}
  virtual std::string Nom(TypeModeNomEtPrenom AMode) = 0;
  virtual TypeLoginChiffre Login() = 0;
  virtual TypeMotDePasseChiffre MotDePasse() = 0;
  virtual std::string EMail() { return {}; }
  virtual bool EstSuperUtilisateur() { return false; }
};

// The published product base, for identities seen from a product base.
struct IFournisseurBaseProduit : IInterface {
  QV_INTERFACE("{0E6C4B19-8A52-4F37-9D80-3B1E7C25A946}");
  virtual TObjet* BaseProduit() = 0;
};

// A user of a product base: its article number is computed once and cached.
class TQuiBaseProduit : public TQui {
  QV_CLASSE(TQuiBaseProduit, TQui)
  explicit TQuiBaseProduit(TRef<IFournisseurBaseProduit> AFournisseur) : FFournisseurBaseProduit(std::move(AFournisseur)) {}

  uint32_t Numero() override;
  void ViderCaches() override;

protected:
  virtual uint32_t CalculerNumero() = 0;
  // The product base, asked of the provider once and then cached.
  TObjet* BaseProduit();

private:
  TRef<IFournisseurBaseProduit> FFournisseurBaseProduit;
  TObjet* FBaseProduit = nullptr;
  uint32_t FNumero = 0;
};

// The server itself.
class TQuiApplication : public TQui {
  QV_CLASSE(TQuiApplication, TQui)
  explicit TQuiApplication(TRef<IInformationApplication> AInformationApplication)
      : FInformationApplication(std::move(AInformationApplication)) {}

  uint32_t Ident() override { return 0; }
  uint32_t Numero() override { return 0; }
  uint8_t GenreIndividu() override { return 255; }
  std::string Nom(TypeModeNomEtPrenom AMode) override;
  TypeLoginChiffre Login() override { return TypeLoginChiffre::Create(""); }
  TypeMotDePasseChiffre MotDePasse() override { return TypeMotDePasseChiffre::Create(""); }

private:
  TRef<IInformationApplication> FInformationApplication;
};

// ---- Sessions

// How the login of a session went (the first five fields of TypeInfosUtilisateurConnecte).
struct TypeInfosConnexionSession {
  TypeStatutConnexion StatutDemande = TypeStatutConnexion::AutoriseModif;
  TypeStatutConnexion Statut = TypeStatutConnexion::AutoriseModif;
  uint8_t Genre = 0;
  uint32_t Ident = 0;
  TypeProtocoleLogin Protocole = PL_Vexor;
};

// The depth of a session stack, handed between the sections of impersonation.
struct TypeContexteImpersonnalisation {
  int32_t NiveauImpersonnalisation = 0;
};
QV_ENREGISTREMENT(TypeContexteImpersonnalisation, NiveauImpersonnalisation)

struct ISessionUtilisateur;
using TypeSessionsUtilisateurs = std::vector<TRef<ISessionUtilisateur>>;
using TypeObjetsAssocies = std::vector<TRef<IInterface>>;

struct IRemplisseurSessionUtilisateur : IInterface {
  QV_INTERFACE("{4C7A1E93-2B58-4D06-8F3C-95E0A7D21B64}");
  virtual bool Concerne(ISessionUtilisateur* ASession) = 0;
  // False while what it needs (a base) is not loaded yet.
  virtual bool EstPret() = 0;
  virtual void Remplir(ISessionUtilisateur* ASession) = 0;
};
using TypeRemplisseurs = std::vector<TRef<IRemplisseurSessionUtilisateur>>;

// The operations marked (V) raise "Session invalide" once the session was closed.
struct ISessionUtilisateur : IInterface {
  QV_INTERFACE("{BC8DD59B-EBCD-4202-9AAC-9C1066F829DE}");
  virtual void ViderCachesQui() = 0;
  virtual void Invalider() = 0;
  virtual void AppliquerRemplisseursEnAttente() = 0;
  virtual TypeGenreSession Genre() = 0;                                         // (V)
  virtual TGUID IdSession() = 0;                                                // (V)
  virtual TGUID IdInterlocuteur() = 0;                                          // (V)
  virtual void DefinirIdInterlocuteur(const TGUID& AId) = 0;                   // (V)
  virtual TDateTime HeureCreation() = 0;                                        // (V)
  virtual TQui* Qui() = 0;
  virtual void AjouterExtension(const TGUID& AGuid, TRef<IInterface> AExtension) = 0;           // (V)
  virtual void AjouterExtensionTemporaire(const TGUID& AGuid, TRef<IInterface> AExtension) = 0;  // (V)
  virtual void SupprimerExtensionTemporaire(const TGUID& AGuid) = 0;                            // (V)
  virtual TDictionnaireExtensions& Extensions() = 0;                            // (V)
  virtual TDictionnaireExtensions& ExtensionsTemporaires() = 0;                 // (V)
  virtual void ViderExtensionsTemporaires() = 0;
  virtual TypeInfosConnexionSession InfosConnexion() = 0;                       // (V)
  virtual TypeObjetsAssocies ObjetsAssocies() = 0;                              // (V)
  virtual TRef<ISessionUtilisateur> DepilerSession() = 0;
  virtual void EmpilerSession(TRef<ISessionUtilisateur> ASession) = 0;
  virtual int32_t NombreSessionsEmpilees() = 0;
  virtual bool ConnaitExtension(const TGUID& AGuid) = 0;                        // (V)
  virtual bool TryGetExtension(const TGUID& AGuid, TRef<IInterface>& AExtension) = 0;  // (V)

  // The extension of interface I, the temporary dictionary first; nil when neither has it.
  template <Interface I>
  TRef<I> Extension() {
    TRef<IInterface> L;
    return TryGetExtension(I::IID, L) ? Interroger<I>(L) : nullptr;
  }
};

// Makes the identity of a new session; the session manager asks them in registration order.
struct IInstanciateurQui : IInterface {
  QV_INTERFACE("{8E2F5A07-C341-4B9D-A6E8-1D70B3C95F28}");
  // AContexte is always nil in this server.
  virtual bool Accepte(TypeGenreSession AGenreSession, const TGUID& AIdSession, IInterface* AContexte, uint8_t AGenreUtilisateur) = 0;
  virtual TQui* CreerQui(TypeGenreSession AGenreSession, const TGUID& AIdSession, IInterface* AContexte, uint8_t AGenreUtilisateur,
                         uint32_t AIdentUtilisateur) = 0;
};

// Makes the identity of the application session (and of no other kind).
class TInstanciateurQuiApplication : public TAvecInterfaces<TObjetInterfacable, IInstanciateurQui> {
public:
  explicit TInstanciateurQuiApplication(TRef<IInformationApplication> AInformationApplication)
      : TAvecInterfaces(true), FInformationApplication(std::move(AInformationApplication)) {}
  bool Accepte(TypeGenreSession AGenreSession, const TGUID&, IInterface*, uint8_t) override { return AGenreSession == gsApplicative; }
  TQui* CreerQui(TypeGenreSession, const TGUID&, IInterface*, uint8_t, uint32_t) override {
    return Creer<TQuiApplication>(FInformationApplication);
  }

private:
  TRef<IInformationApplication> FInformationApplication;
};

// Run on each session of an interlocutor before it is closed (a logout signs the user out).
struct IActionSurSession : IInterface {
  QV_INTERFACE("{5B93E0C6-7D14-4A2F-B8E1-60C2F9A3D715}");
  virtual void Executer(ISessionUtilisateur* ASession) = 0;
};
using TypeActionsSurSession = std::vector<TRef<IActionSurSession>>;

class TSessionUtilisateur : public TAvecInterfaces<TObjetInterfacable, ISessionUtilisateur> {
public:
  // Takes AQui over. The fillers that concern the session run now when ready, else wait.
  TSessionUtilisateur(TypeGenreSession AGenre, const TGUID& AIdSession, TypeObjetsAssocies AObjetsAssocies,
                      const TGUID& AIdInterlocuteur, TQui* AQui, const TypeInfosConnexionSession& AInfosConnexion,
                      const TypeRemplisseurs& ARemplisseurs);
  ~TSessionUtilisateur() override;

  void ViderCachesQui() override;
  void Invalider() override { FInvalide = true; }
  void AppliquerRemplisseursEnAttente() override;
  TypeGenreSession Genre() override;
  TGUID IdSession() override;
  TGUID IdInterlocuteur() override;
  void DefinirIdInterlocuteur(const TGUID& AId) override;
  TDateTime HeureCreation() override;
  TQui* Qui() override { return FQui.get(); }
  void AjouterExtension(const TGUID& AGuid, TRef<IInterface> AExtension) override;
  void AjouterExtensionTemporaire(const TGUID& AGuid, TRef<IInterface> AExtension) override;
  void SupprimerExtensionTemporaire(const TGUID& AGuid) override;
  TDictionnaireExtensions& Extensions() override;
  TDictionnaireExtensions& ExtensionsTemporaires() override;
  void ViderExtensionsTemporaires() override;
  TypeInfosConnexionSession InfosConnexion() override;
  TypeObjetsAssocies ObjetsAssocies() override;
  TRef<ISessionUtilisateur> DepilerSession() override;
  void EmpilerSession(TRef<ISessionUtilisateur> ASession) override { FSessionsEmpilees.push_back(std::move(ASession)); }
  int32_t NombreSessionsEmpilees() override { return static_cast<int32_t>(FSessionsEmpilees.size()); }
  bool ConnaitExtension(const TGUID& AGuid) override;
  bool TryGetExtension(const TGUID& AGuid, TRef<IInterface>& AExtension) override;

  // Without the validity check: what the session manager reads while closing.
  TypeGenreSession GenreBrut() const { return FGenre; }
  const TGUID& IdSessionBrut() const { return FIdSession; }
  const TGUID& IdInterlocuteurBrut() const { return FIdInterlocuteur; }
  const TypeInfosConnexionSession& InfosConnexionBrut() const { return FInfosConnexion; }

private:
  void VerifierValidite() const;

  TypeGenreSession FGenre;
  TGUID FIdSession;
  TypeObjetsAssocies FObjetsAssocies;
  TGUID FIdInterlocuteur;
  TDateTime FHeureCreation = 0;
  bool FInvalide = false;
  std::unique_ptr<TDictionnaireExtensions, TLibererObjet> FExtensions;
  std::unique_ptr<TDictionnaireExtensions, TLibererObjet> FExtensionsTemporaires;
  std::unique_ptr<TQui, TLibererObjet> FQui;
  TypeInfosConnexionSession FInfosConnexion;
  TypeRemplisseurs FRemplisseursEnAttente;
  TypeSessionsUtilisateurs FSessionsEmpilees;
};

// The identity of a session's caller; nil without session.
inline TQui* QuiDeSession(ISessionUtilisateur* ASession) { return ASession ? ASession->Qui() : nullptr; }

}  // namespace qv
