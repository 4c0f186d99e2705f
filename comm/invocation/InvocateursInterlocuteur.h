// The invokers through which an interlocutor calls its peers: ordinary calls that wait for
// their reply in a nested loop (or fire and forget), callbacks back to the peer that passed
// them, notifications to every peer the interlocutor represents; the factory that makes them,
// the synchronous wait, the maximum-wait manager that interrupts calls past their delay, and
// the two services every interlocutor publishes about itself (its proxies, and the check of
// the application constraints of its caller).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "comm/invocation/DeclProxyNotification.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/base/Attente.h"
#include "core/base/ServicesApplication.h"

namespace qv {

// Option of a call whose wait the application's stop does not interrupt.
inline constexpr int32_t KOptionAttenteNonInterruptible = 0x40000000;
// Client kinds of the system's factories.
inline constexpr int32_t KTypeClientServeurReseau = 8196;
inline constexpr int32_t KTypeClientAdministration = 2048;
inline constexpr int32_t KTypeClientMiseAJour = 32;

inline constexpr char KMessageDureeMaxDepassee[] = "La durée d'exécution maximale est dépassée.";
inline constexpr char KMessageInterruptionEnCours[] = "Interruption en cours.";
inline constexpr char KMessageAttenteInterrompue[] = "L'attente a été interrompue avant d'obtenir une réponse.";

// ---- The maximum wait of synchronous calls

struct IInfoEchangeInterlocuteur : IInterface {
  QV_INTERFACE("{1F6C3B82-94D7-4E05-A8B1-6D2E0C7F3A19}");
  virtual TRef<IInterlocuteur> GetInterlocuteur() = 0;
  virtual int32_t GetIdRequete() = 0;
  virtual void Interrompre(const std::string& AMessage) = 0;
};

struct IGestionAttenteMaxInterlocuteur : IInterface {
  QV_INTERFACE("{8A2D5E17-3C96-4B40-9F7E-B1C04D6A2E58}");
  // Raises KMessageInterruptionEnCours while an interruption is under way.
  virtual void DebuterEchange(IInterlocuteur* AInterlocuteur, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AIdRequete,
                              int32_t AOptions) = 0;
  virtual void TerminerEchange(IInterlocuteur* AInterlocuteur, int32_t AIdRequete) = 0;
};

class TGestionAttenteMaxInterlocuteur;

// Runs the manager's check on idle passes while an exchange is pending.
class TServiceAttenteMaxInterlocuteur : public TServiceVexorNonReentrant {
public:
  explicit TServiceAttenteMaxInterlocuteur(TGestionAttenteMaxInterlocuteur* AGestion) : FGestion(AGestion) {}
  bool Executer() override;

private:
  TGestionAttenteMaxInterlocuteur* FGestion;  // not counted: the manager owns this service
};

class TGestionAttenteMaxInterlocuteur : public TAvecInterfaces<TObjetInterfacable, IGestionAttenteMaxInterlocuteur> {
public:
  TGestionAttenteMaxInterlocuteur();
  ~TGestionAttenteMaxInterlocuteur() override;

  void DebuterEchange(IInterlocuteur* AInterlocuteur, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AIdRequete,
                      int32_t AOptions) override;
  void TerminerEchange(IInterlocuteur* AInterlocuteur, int32_t AIdRequete) override;
  // Interrupts every pending exchange once; new ones are refused until the last has ended.
  void Interrompre(const std::string& AMessage);
  virtual void Verifier() = 0;
  std::size_t NombreEchanges() const { return FEchanges.size(); }
  bool ServiceActif() const;

protected:
  virtual void DebuterAttente();
  virtual void TerminerAttente();

private:
  std::vector<TRef<IInfoEchangeInterlocuteur>> FEchanges;
  TRef<IServiceVexor> FService;
  bool FInterruptionEnCours = false;
};

// Interrupts the pending calls once DelaiAttenteMax has passed since the manager became busy.
class TTimeoutInterlocuteur : public TGestionAttenteMaxInterlocuteur {
public:
  // The delay of the library options (Interlocuteur.DelaiAttenteMax); 0: no limit.
  TTimeoutInterlocuteur();
  explicit TTimeoutInterlocuteur(int32_t ADelaiMax);
  void Verifier() override;
  // The clock of deadlines, milliseconds since system start; tests set theirs.
  void SetHorloge(std::function<int64_t()> AHorloge) { FHorloge = std::move(AHorloge); }
  int64_t Echeance() const { return FEcheance; }

protected:
  void DebuterAttente() override;

private:
  int32_t FDelaiMax;
  int64_t FEcheance = 0;
  std::function<int64_t()> FHorloge;
};

// ---- Invokers

class TInvocateurInterlocuteur : public TAvecInterfaces<TObjetInterfacable, IInvocateurService> {
public:
  TInvocateurInterlocuteur(TRef<IInterlocuteur> AInterlocuteur, int32_t ATypeDeClient, bool ASansReponse);
  int32_t GetTypeDeClient() override { return FTypeDeClient; }
  bool GetSansReponse() override { return FSansReponse; }
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return FInterlocuteur->ContexteSerialisation(); }

protected:
  TRef<IInterlocuteur> FInterlocuteur;
  int32_t FTypeDeClient;
  bool FSansReponse;
};

class TInvocateurServiceInterlocuteur : public TInvocateurInterlocuteur {
public:
  // AAttente nil: every call is sent without waiting, as an asynchronous one.
  TInvocateurServiceInterlocuteur(TRef<IInterlocuteur> AInterlocuteur, int32_t ATypeDeClient, const TGUID& ADestination,
                                  TRef<IAttente> AAttente, TRef<IGestionAttenteMaxInterlocuteur> AGestionAttenteMax);
  void Invoquer(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                int32_t AOptions, bool AAsynchrone) override;

private:
  TGUID FDestination;
  TRef<IAttente> FAttente;
  TRef<IGestionAttenteMaxInterlocuteur> FGestionAttenteMax;
};

class TInvocateurCallbackInterlocuteur;

// Closes its callback invoker when the peer's identifier goes.
class TAbonneInterlocuteurPourCallback : public TAbonneInterlocuteurVide {
public:
  explicit TAbonneInterlocuteurPourCallback(TInvocateurCallbackInterlocuteur* AInvocateur) : FInvocateur(AInvocateur) {}
  void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override;

private:
  TInvocateurCallbackInterlocuteur* FInvocateur;  // not counted
};

class TInvocateurCallbackInterlocuteur : public TInvocateurInterlocuteur {
public:
  TInvocateurCallbackInterlocuteur(TRef<IInterlocuteur> AInterlocuteur, int32_t ATypeDeClient, const TGUID& ADestination,
                                   int32_t AIdCallback, int32_t AOptions);
  ~TInvocateurCallbackInterlocuteur() override;
  void Invoquer(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                int32_t AOptions, bool AAsynchrone) override;
  bool Ferme() const { return FFerme; }

private:
  friend class TAbonneInterlocuteurPourCallback;
  TGUID FDestination;
  int32_t FIdCallback;
  int32_t FOptions;
  TRef<IAbonneInterlocuteur> FAbonne;
  bool FFerme = false;
};

class TInvocateurNotificationInterlocuteur : public TInvocateurInterlocuteur {
public:
  TInvocateurNotificationInterlocuteur(TRef<IInterlocuteur> AInterlocuteur, int32_t ATypeDeClient)
      : TInvocateurInterlocuteur(std::move(AInterlocuteur), ATypeDeClient, true) {}
  void Invoquer(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                int32_t AOptions, bool AAsynchrone) override;
};

TRef<IInvocateurService> CreerInvocateurNotificationInterlocuteur(IInterlocuteur* AInterlocuteur, int32_t ATypeDeClient);

class TFabriqueInvocateursInterlocuteurs : public TAvecInterfaces<TObjetInterfacable, IFabriqueInvocateursInterlocuteurs> {
public:
  TFabriqueInvocateursInterlocuteurs(int32_t ATypeDeClient, TRef<IAttente> AAttente,
                                     TRef<IGestionAttenteMaxInterlocuteur> AGestionAttenteMax);
  void Creer(TRef<IInvocateurService>& AInvocateur, IInterlocuteur* AInterlocuteur, const TGUID& ADestination, int32_t AIdCallback,
             int32_t AOptions) override;
  void CreerInvocateurCallback(TRef<IInvocateurService>& AInvocateur, IInterlocuteur* AInterlocuteur,
                               const TGUID& ADestinataire, int32_t AIdentCallback, int32_t AOptionsSupplementaires) override;

private:
  int32_t FTypeDeClient;
  TRef<IAttente> FAttente;
  TRef<IGestionAttenteMaxInterlocuteur> FGestionAttenteMax;
};

// ---- The synchronous wait

struct IAbonneReponseSynchrone : IAbonneReponseServiceInvocable {
  QV_INTERFACE("{64C0E2B9-1A7D-4F58-8E36-D9B2F5A01C47}");
  // AIntervalle 0: woken only by the loop's own events.
  virtual TypeOctets Attendre(IAttente& AAttente, int64_t AIntervalle) = 0;
};

class TAbonneReponseServiceInvocableSynchrone
    : public TAvecInterfaces<TObjetInterfacable, IConditionFinDAttente, IAbonneReponseSynchrone> {
public:
  explicit TAbonneReponseServiceInvocableSynchrone(bool AInterruptible) : TAvecInterfaces(true), FInterruptible(AInterruptible) {}
  void SurReponse(uint32_t, TRef<IContexteSerialisation>, const TypeOctets& AParametres, int32_t) override { FReponse = AParametres; }
  void SurException(std::exception_ptr AException) override { FException = std::move(AException); }
  void SurFin(bool AAbandon, const std::string& AMessage) override;
  bool EstTerminee(bool ATerminee, bool AInactif) override;
  TypeOctets Attendre(IAttente& AAttente, int64_t AIntervalle) override;

private:
  bool FInterruptible;
  bool FInterrompu = false;
  bool FTermine = false;
  TypeOctets FReponse;
  std::exception_ptr FException;
};

// ---- The services every interlocutor publishes about itself

QV_INTERFACE_INVOCABLE(IServiceGestionProxies, "{2C7E91A4-5B03-4D6F-8E2A-F14B7C9D0E63}",
                       (void, RecupererProxies, (uint32_t, ATypeDeClient), (TSortie<TypeTableauProxies>&, ATableauProxies),
                        (TSortie<TRef<IGestionDonneesAnnexes>>&, AGestion), (TSortie<TypeTableauProxies>&, ATableauProxiesNotif)));
QV_INTERFACE_INVOCABLE(IServiceVerificationContraintesApplicatives, "{A93D6F20-7E14-4C85-B1A7-05E8C3D29F7B}",
                       (void, VerifierContraintesApplicatives));

// Special authorisations of the proxy service: no annex data, fixed cipher.
inline constexpr uint32_t KAutorisationsServiceGestionProxies = AUT_SansDonneesAnnexes | AUT_ChiffrementFixe;

class TServiceGestionProxies : public TAvecInterfaces<TServiceInvocable, IServiceGestionProxies> {
public:
  TServiceGestionProxies(TListeProxiesServicesInvocables* AListe, TGestionnaireInvocateursMultiplesCS* AGestionnaireCS,
                         IAvecGestionDonneesAnnexes* AAvecGestion, TypeClasseFormatSerialisation AFormat)
      : TAvecInterfaces(AListe), FGestionnaireCS(AGestionnaireCS), FAvecGestion(AAvecGestion), FFormat(AFormat) {}
  void RecupererProxies(uint32_t ATypeDeClient, TSortie<TypeTableauProxies>& ATableauProxies, TSortie<TRef<IGestionDonneesAnnexes>>& AGestion,
                        TSortie<TypeTableauProxies>& ATableauProxiesNotif) override;

protected:
  void DefinirProxies() override;

private:
  TGestionnaireInvocateursMultiplesCS* FGestionnaireCS;  // the interlocutor's; nil when none
  IAvecGestionDonneesAnnexes* FAvecGestion;             // the interlocutor, not counted
  TypeClasseFormatSerialisation FFormat;
};

class TServiceVerificationContraintesApplicatives
    : public TAvecInterfaces<TServiceInvocable, IServiceVerificationContraintesApplicatives> {
public:
  TServiceVerificationContraintesApplicatives(TListeProxiesServicesInvocables* AListe, IInterlocuteur* AInterlocuteur)
      : TAvecInterfaces(AListe), FInterlocuteur(AInterlocuteur) {}
  void VerifierContraintesApplicatives() override { FInterlocuteur->VerifierContraintesApplicatives(); }

protected:
  void DefinirProxies() override;

private:
  IInterlocuteur* FInterlocuteur;  // not counted
};

// The two services above, registered in AListe for AInterlocuteur.
void DeclarerServicesInterlocuteur(TInterlocuteur& AInterlocuteur, TListeProxiesServicesInvocables& AListe,
                                   TGestionnaireInvocateursMultiplesCS* AGestionnaireCS, TypeClasseFormatSerialisation AFormat);
// Fetches the peer's proxies through AInvocateur: they join AListe with that invoker, the
// notification proxies join AGestionnaireCS, and the peer's constraint check is called when
// it offers one.
void ChargerProxiesDistants(TListeProxiesServicesInvocables& AListe, TRef<IInvocateurService> AInvocateur,
                            TGestionnaireInvocateursMultiplesCS* AGestionnaireCS, TypeClasseFormatSerialisation AFormat,
                            TRef<IGestionDonneesAnnexes>& AGestion);

}  // namespace qv
