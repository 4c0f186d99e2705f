// The login token in the annex data of every call: the calling side writes its token (the
// one it memorised at login, or the current session's on the server), the receiving side
// runs the call in the session of that token and puts the former session back after it.
// A session whose account security is not yet satisfied may not call the server's services.
#pragma once

#include <cstdint>

#include "core/serialisation/GestionDonneesAnnexes.h"
#include "users/login/GestionJetonsLogin.h"
#include "users/login/GestionSessionsUtilisateurs.h"

namespace qv {

inline constexpr const char* KMessageAccesInterditNonAuthentifies = "L'accès est interdit aux utilisateurs non authentifiés.";

// Options of a call that concern the token.
inline constexpr uint32_t KAutorisationSansJeton = 0x100;
inline constexpr uint32_t KAutorisationSansControleSecurisationCompte = 0x20000;

// The account security of a session, as far as the calls need it.
struct IGestionSecurisationCompteServeur : IInterface {
  QV_INTERFACE("{59EB816C-3A10-4683-80D3-A209BC038500}");
  // False while the user must still change a password or give a code.
  virtual bool GetSecurisationValidee() = 0;
};

class TGestionDonneesAnnexesJetonsLogin : public TAvecInterfaces<TObjetSerialisable, IGestionDonneesAnnexes> {
  QV_CLASSE_SERIALISABLE(TGestionDonneesAnnexesJetonsLogin, TObjetSerialisable)
  // The form a reader makes; it binds to the token memory when read back.
  explicit TGestionDonneesAnnexesJetonsLogin(bool = true) : TAvecInterfaces(true) {}
  TGestionDonneesAnnexesJetonsLogin(TRef<IGestionSessionsUtilisateurs> AGestionSessions, bool AControleAuthentification)
      : TAvecInterfaces(true), FGestionSessions(std::move(AGestionSessions)), FControleAuthentification(AControleAuthentification) {}

  void EcrireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) override;
  TRef<ITransactionBackendServices> LireDonneesAnnexes(IFormatter& AFormateur, uint32_t AAutorisations) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  IGestionSessionsUtilisateurs* GestionSessions() const { return FGestionSessions.Get(); }
  IMemorisationJetonLogin* MemorisationJeton() const { return FMemorisationJeton.Get(); }
  bool ControleAuthentification() const { return FControleAuthentification; }

private:
  TRef<IGestionSessionsUtilisateurs> FGestionSessions;
  bool FControleAuthentification = false;
  TRef<IMemorisationJetonLogin> FMemorisationJeton;
};

// One received call, in the session of its token.
class TTransactionBackendServicesJetonLogin : public TAvecInterfaces<TObjetInterfacable, ITransactionBackendServices> {
public:
  TTransactionBackendServicesJetonLogin(TGestionDonneesAnnexesJetonsLogin* AGestion, const TGUID& AJeton, bool AControleAuthentification);
  void Debuter(IJournalInvocationsServices* AJournal) override;
  void Terminer(bool ASucces) override;

private:
  TRef<IGestionDonneesAnnexes> FGestion;
  TGestionDonneesAnnexesJetonsLogin* FGestionObjet;
  TGUID FJeton;
  bool FControleAuthentification;
  TypeContexteRestaurationSession FContexte;
  TGUID FJetonPrecedent;
  bool FDebutee = false;
};

// The composed annex data of the server's own services (and of the administration channel):
// the languages, then the token with the account-security check.
TRef<IGestionDonneesAnnexes> CreerGestionDonneesAnnexesServeur(TRef<IGestionSessionsUtilisateurs> AGestionSessions);
// The composed annex data of the services of a base: the languages, the token of the
// process-wide session manager without the check, then the base's annex data.
TRef<IGestionDonneesAnnexes> CreerGestionDonneesAnnexesBase(TRef<IBaseDonneesAnnexes> AZurUriz, bool AAvecSessionCourante);

// Declares, in their order, the classes read back on the other side of a channel.
void DeclarerMetaInfoClassesDonneesAnnexes();

}  // namespace qv
