#include "comm/invocation/InvocateursInterlocuteur.h"

#include <limits>

#include "core/base/BaseDeTemps.h"
#include "core/base/OptionsLibrairies.h"

namespace qv {

namespace {

class TInfoEchangeInterlocuteur : public TAvecInterfaces<TObjetInterfacable, IInfoEchangeInterlocuteur> {
public:
  TInfoEchangeInterlocuteur(TRef<IInterlocuteur> AInterlocuteur, const TGUID& AIdSource, const TGUID& AIdCible, int32_t AIdRequete,
                            int32_t AOptions)
      : TAvecInterfaces(true), FInterlocuteur(std::move(AInterlocuteur)), FIdSource(AIdSource), FIdCible(AIdCible),
        FIdRequete(AIdRequete), FOptions(AOptions) {}
  TRef<IInterlocuteur> GetInterlocuteur() override { return FInterlocuteur; }
  int32_t GetIdRequete() override { return FIdRequete; }
  // The waiting caller receives an EInterruptionAttenteReponse carrying AMessage.
  void Interrompre(const std::string& AMessage) override {
    FInterlocuteur->InterrompreAttente(FIdSource, FIdCible, static_cast<uint32_t>(FIdRequete), FOptions, AMessage);
  }

private:
  TRef<IInterlocuteur> FInterlocuteur;
  TGUID FIdSource, FIdCible;
  int32_t FIdRequete, FOptions;
};

constexpr int64_t KSansEcheance = std::numeric_limits<int64_t>::max();
// The nested loop turns at least this often while a maximum-wait manager watches the call.
constexpr int64_t KIntervalleVerification = 500;

}  // namespace

// ---- Maximum wait

bool TServiceAttenteMaxInterlocuteur::Executer() {
  FGestion->Verifier();
  return true;
}

TGestionAttenteMaxInterlocuteur::TGestionAttenteMaxInterlocuteur()
    : TAvecInterfaces(true), FService(Creer<TServiceAttenteMaxInterlocuteur>(this)) {
  TServicesApplication::Ajouter(FService.Get(), dsiIdle, psiIndifferent, false);
}

TGestionAttenteMaxInterlocuteur::~TGestionAttenteMaxInterlocuteur() { TServicesApplication::Enlever(FService.Get()); }

bool TGestionAttenteMaxInterlocuteur::ServiceActif() const { return FService->GetActif(); }

void TGestionAttenteMaxInterlocuteur::DebuterAttente() { FService->SetActif(true); }

void TGestionAttenteMaxInterlocuteur::TerminerAttente() {
  FInterruptionEnCours = false;
  FService->SetActif(false);
}

void TGestionAttenteMaxInterlocuteur::DebuterEchange(IInterlocuteur* AInterlocuteur, const TGUID& AIdSource, const TGUID& AIdCible,
                                                     int32_t AIdRequete, int32_t AOptions) {
  if (FInterruptionEnCours) throw Exception(KMessageInterruptionEnCours);
  FEchanges.emplace_back(Creer<TInfoEchangeInterlocuteur>(TRef<IInterlocuteur>(AInterlocuteur), AIdSource, AIdCible, AIdRequete, AOptions));
  if (FEchanges.size() == 1) DebuterAttente();
}

void TGestionAttenteMaxInterlocuteur::TerminerEchange(IInterlocuteur* AInterlocuteur, int32_t AIdRequete) {
  for (auto It = FEchanges.begin(); It != FEchanges.end(); ++It) {
    if ((*It)->GetInterlocuteur().Get() != AInterlocuteur || (*It)->GetIdRequete() != AIdRequete) continue;
    FEchanges.erase(It);
    if (FEchanges.empty()) TerminerAttente();
    return;
  }
}

void TGestionAttenteMaxInterlocuteur::Interrompre(const std::string& AMessage) {
  if (FInterruptionEnCours) return;
  FInterruptionEnCours = true;
  const TRef<IInterface> LGarde(EnInterface());
  for (const TRef<IInfoEchangeInterlocuteur>& L : std::vector<TRef<IInfoEchangeInterlocuteur>>(FEchanges)) L->Interrompre(AMessage);
}

TTimeoutInterlocuteur::TTimeoutInterlocuteur() : TTimeoutInterlocuteur(GOptionsLibrairies.Interlocuteur.DelaiAttenteMax) {}

TTimeoutInterlocuteur::TTimeoutInterlocuteur(int32_t ADelaiMax)
    : FDelaiMax(ADelaiMax), FHorloge([] { return static_cast<int64_t>(TickCountCourant()); }) {}

void TTimeoutInterlocuteur::DebuterAttente() {
  FEcheance = FDelaiMax > 0 ? FHorloge() + FDelaiMax : KSansEcheance;
  TGestionAttenteMaxInterlocuteur::DebuterAttente();
}

void TTimeoutInterlocuteur::Verifier() {
  if (FEcheance != KSansEcheance && FEcheance < FHorloge()) Interrompre(KMessageDureeMaxDepassee);
}

// ---- Synchronous wait

void TAbonneReponseServiceInvocableSynchrone::SurFin(bool AAbandon, const std::string& AMessage) {
  if (FTermine) return;
  FTermine = true;
  if (AAbandon && !FException) FException = std::make_exception_ptr(Exception(AMessage));
}

bool TAbonneReponseServiceInvocableSynchrone::EstTerminee(bool ATerminee, bool) {
  if (ATerminee && FInterruptible && !FTermine) {
    FInterrompu = true;
    FTermine = true;
  }
  return FTermine;
}

TypeOctets TAbonneReponseServiceInvocableSynchrone::Attendre(IAttente& AAttente, int64_t AIntervalle) {
  const TRef<IInterface> LGarde(EnInterface());
  if (!FTermine) AAttente.Attendre(this, AIntervalle);
  if (FException) std::rethrow_exception(std::exchange(FException, nullptr));
  if (FInterrompu) throw EAbort(KMessageAttenteInterrompue);
  return std::move(FReponse);
}

// ---- Invokers

TInvocateurInterlocuteur::TInvocateurInterlocuteur(TRef<IInterlocuteur> AInterlocuteur, int32_t ATypeDeClient, bool ASansReponse)
    : TAvecInterfaces(true), FInterlocuteur(std::move(AInterlocuteur)), FTypeDeClient(ATypeDeClient), FSansReponse(ASansReponse) {}

TInvocateurServiceInterlocuteur::TInvocateurServiceInterlocuteur(TRef<IInterlocuteur> AInterlocuteur, int32_t ATypeDeClient,
                                                                 const TGUID& ADestination, TRef<IAttente> AAttente,
                                                                 TRef<IGestionAttenteMaxInterlocuteur> AGestionAttenteMax)
    : TInvocateurInterlocuteur(std::move(AInterlocuteur), ATypeDeClient, false),
      FDestination(ADestination),
      FAttente(std::move(AAttente)),
      FGestionAttenteMax(std::move(AGestionAttenteMax)) {}

void TInvocateurServiceInterlocuteur::Invoquer(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode,
                                               const TypeOctets& AParametres, int32_t AOptions, bool AAsynchrone) {
  AResultat.clear();
  const auto LIndice = static_cast<int32_t>(AIndiceMethode);
  if (AAsynchrone || !FAttente) {
    // Request id 0: the receiving side sends no answer.
    FInterlocuteur->RouterEtInvoquer(FInterlocuteur->GetIdentifiant(), FDestination, 0, AOptions, AGuidService, LIndice, AParametres,
                                     FInterlocuteur->SerialiserDonneesAnnexes(static_cast<uint32_t>(AOptions)));
    return;
  }
  const TRef<IInterlocuteur> LInterlocuteur = FInterlocuteur;
  const TGUID LSource = LInterlocuteur->GetIdentifiant();
  const TypeOctets LAnnexes = LInterlocuteur->SerialiserDonneesAnnexes(static_cast<uint32_t>(AOptions));
  // Registered before anything is sent: a peer in this process answers during the send.
  auto* LAbonne = Creer<TAbonneReponseServiceInvocableSynchrone>((AOptions & KOptionAttenteNonInterruptible) == 0);
  const TRef<IAbonneReponseSynchrone> LGarde(LAbonne);
  const int32_t LIdRequete = LInterlocuteur->GetGestionnaireReponses()->Abonner(TRef<IAbonneReponseServiceInvocable>(LAbonne));
  try {
    LInterlocuteur->RouterEtInvoquer(LSource, FDestination, static_cast<uint32_t>(LIdRequete), AOptions, AGuidService, LIndice,
                                     AParametres, LAnnexes);
  } catch (...) {
    // Nothing was sent: no answer will come for this request.
    LInterlocuteur->GetGestionnaireReponses()->Terminer(LIdRequete, false, std::string());
    throw;
  }
  if (!FGestionAttenteMax) {
    AResultat = LAbonne->Attendre(*FAttente, 0);
    return;
  }
  FGestionAttenteMax->DebuterEchange(LInterlocuteur.Get(), LSource, FDestination, LIdRequete, AOptions);
  struct TFin {
    IGestionAttenteMaxInterlocuteur& G;
    IInterlocuteur* I;
    int32_t Id;
    ~TFin() { G.TerminerEchange(I, Id); }
  } LFin{*FGestionAttenteMax, LInterlocuteur.Get(), LIdRequete};
  AResultat = LAbonne->Attendre(*FAttente, KIntervalleVerification);
}

void TAbonneInterlocuteurPourCallback::SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) {
  if (FInvocateur && !FInvocateur->FFerme && AIdentifiant == FInvocateur->FDestination) FInvocateur->FFerme = true;
}

TInvocateurCallbackInterlocuteur::TInvocateurCallbackInterlocuteur(TRef<IInterlocuteur> AInterlocuteur, int32_t ATypeDeClient,
                                                                   const TGUID& ADestination, int32_t AIdCallback, int32_t AOptions)
    : TInvocateurInterlocuteur(std::move(AInterlocuteur), ATypeDeClient, true),
      FDestination(ADestination),
      FIdCallback(AIdCallback),
      FOptions(static_cast<int32_t>(static_cast<uint32_t>(AOptions) | AUT_SansReponse | AUT_RoutageSilencieux)),
      FAbonne(Creer<TAbonneInterlocuteurPourCallback>(this)) {
  FInterlocuteur->Abonner(FAbonne, true);
}

TInvocateurCallbackInterlocuteur::~TInvocateurCallbackInterlocuteur() {
  FInterlocuteur->Desabonner(FAbonne.Get());
  if (FFerme || !FInterlocuteur->EstConnecte()) return;
  try {
    FInterlocuteur->RouterEtInvoquer(FInterlocuteur->GetIdentifiant(), FDestination, static_cast<uint32_t>(FIdCallback), FOptions,
                                     TGUID{}, -1, {}, FInterlocuteur->SerialiserDonneesAnnexes(static_cast<uint32_t>(FOptions)));
  } catch (const std::exception&) {
    // The peer's subscription ends with its interlocutor anyway.
  }
}

// A callback never waits: AAsynchrone changes nothing.
void TInvocateurCallbackInterlocuteur::Invoquer(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode,
                                                const TypeOctets& AParametres, int32_t AOptions, bool) {
  AResultat.clear();
  if (FFerme) throw Exception(KMessageCanalFerme);
  const int32_t LOptions = AOptions | FOptions;
  FInterlocuteur->RouterEtInvoquer(FInterlocuteur->GetIdentifiant(), FDestination, static_cast<uint32_t>(FIdCallback), LOptions,
                                   AGuidService, static_cast<int32_t>(AIndiceMethode), AParametres,
                                   FInterlocuteur->SerialiserDonneesAnnexes(static_cast<uint32_t>(LOptions)));
}

void TInvocateurNotificationInterlocuteur::Invoquer(TypeOctets& AResultat, const TGUID& AGuidService, uint32_t AIndiceMethode,
                                                    const TypeOctets& AParametres, int32_t AOptions, bool) {
  AResultat.clear();
  const TRef<IInterlocuteur> LInterlocuteur = FInterlocuteur;
  const auto LOptions = static_cast<int32_t>(static_cast<uint32_t>(AOptions) | AUT_Notification | AUT_RoutageSilencieux);
  struct TFin {
    IInterlocuteur& I;
    bool Effacer;
    ~TFin() {
      if (Effacer) I.SetIdCibleNotifications(TGUID{});
    }
  } LFin{*LInterlocuteur, (static_cast<uint32_t>(AOptions) & AUT_NotifCibleDefinie) != 0};
  const TypeOctets LAnnexes = LInterlocuteur->SerialiserDonneesAnnexes(static_cast<uint32_t>(LOptions));
  const TGUID LSource = LInterlocuteur->GetIdentifiant();
  for (const TGUID& LId : LInterlocuteur->GetIdentifiantsImage())
    if (LInterlocuteur->AutoriserEnvoiNotification(LId, LOptions))
      LInterlocuteur->RouterEtInvoquer(LSource, LId, 0, LOptions, AGuidService, static_cast<int32_t>(AIndiceMethode), AParametres,
                                       LAnnexes);
}

TRef<IInvocateurService> CreerInvocateurNotificationInterlocuteur(IInterlocuteur* AInterlocuteur, int32_t ATypeDeClient) {
  return TRef<IInvocateurService>(Creer<TInvocateurNotificationInterlocuteur>(TRef<IInterlocuteur>(AInterlocuteur), ATypeDeClient));
}

TFabriqueInvocateursInterlocuteurs::TFabriqueInvocateursInterlocuteurs(int32_t ATypeDeClient, TRef<IAttente> AAttente,
                                                                       TRef<IGestionAttenteMaxInterlocuteur> AGestionAttenteMax)
    : TAvecInterfaces(true), FTypeDeClient(ATypeDeClient), FAttente(std::move(AAttente)), FGestionAttenteMax(std::move(AGestionAttenteMax)) {}

void TFabriqueInvocateursInterlocuteurs::Creer(TRef<IInvocateurService>& AInvocateur, IInterlocuteur* AInterlocuteur,
                                               const TGUID& ADestination, int32_t AIdCallback, int32_t AOptions) {
  const TRef<IInterlocuteur> L(AInterlocuteur);
  if (AIdCallback != 0)
    AInvocateur = TRef<IInvocateurService>(
        ::qv::Creer<TInvocateurCallbackInterlocuteur>(L, FTypeDeClient, ADestination, AIdCallback, AOptions));
  else
    AInvocateur = TRef<IInvocateurService>(
        ::qv::Creer<TInvocateurServiceInterlocuteur>(L, FTypeDeClient, ADestination, FAttente, FGestionAttenteMax));
}

void TFabriqueInvocateursInterlocuteurs::CreerInvocateurCallback(TRef<IInvocateurService>& AInvocateur,
                                                                 IInterlocuteur* AInterlocuteur, const TGUID& ADestinataire,
                                                                 int32_t AIdentCallback, int32_t AOptionsSupplementaires) {
  AInvocateur = nullptr;
  if (AInterlocuteur) Creer(AInvocateur, AInterlocuteur, ADestinataire, AIdentCallback, AOptionsSupplementaires);
}

// ---- Services of an interlocutor

void TServiceGestionProxies::DefinirProxies() {
  TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceGestionProxies>();
  LInfo->SetAutorisationsSpeciales(KAutorisationsServiceGestionProxies);
  DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, KTypesDeClientJamais, false, FFormat)));
}

void TServiceGestionProxies::RecupererProxies(uint32_t ATypeDeClient, TSortie<TypeTableauProxies>& ATableauProxies,
                                              TSortie<TRef<IGestionDonneesAnnexes>>& AGestion,
                                              TSortie<TypeTableauProxies>& ATableauProxiesNotif) {
  ATableauProxies.Valeur = ListeProxies()->TableauProxies(static_cast<int32_t>(ATypeDeClient));
  AGestion.Valeur = FAvecGestion->GetGestionDonneesAnnexes();
  ATableauProxiesNotif.Valeur = FGestionnaireCS ? FGestionnaireCS->TableauProxies(static_cast<int32_t>(ATypeDeClient)) : TypeTableauProxies{};
}

void TServiceVerificationContraintesApplicatives::DefinirProxies() {
  TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceVerificationContraintesApplicatives>();
  LInfo->ChercherMethode("VerifierContraintesApplicatives")->AutorisationsSpeciales = AUT_ChiffrementFixe;
  DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, -1, false)));
}

void DeclarerServicesInterlocuteur(TInterlocuteur& AInterlocuteur, TListeProxiesServicesInvocables& AListe,
                                   TGestionnaireInvocateursMultiplesCS* AGestionnaireCS, TypeClasseFormatSerialisation AFormat) {
  Creer<TServiceGestionProxies>(&AListe, AGestionnaireCS, &AInterlocuteur, AFormat);
  Creer<TServiceVerificationContraintesApplicatives>(&AListe, &AInterlocuteur);
}

void ChargerProxiesDistants(TListeProxiesServicesInvocables& AListe, TRef<IInvocateurService> AInvocateur,
                            TGestionnaireInvocateursMultiplesCS* AGestionnaireCS, TypeClasseFormatSerialisation AFormat,
                            TRef<IGestionDonneesAnnexes>& AGestion) {
  TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceGestionProxies>();
  LInfo->SetAutorisationsSpeciales(KAutorisationsServiceGestionProxies);
  auto* LProxy = Creer<TProxyGeneriqueServiceInvocable>(LInfo, KTypesDeClientJamais, false, AFormat);
  const TRef<IProxyServiceInvocable> LGarde(LProxy);
  LProxy->SetInvocateur(AInvocateur);
  const TRef<IServiceGestionProxies> LService = Interroger<IServiceGestionProxies>(LGarde);
  TSortie<TypeTableauProxies> LProxies, LProxiesNotif;
  TSortie<TRef<IGestionDonneesAnnexes>> LGestion;
  LService->RecupererProxies(static_cast<uint32_t>(AInvocateur->GetTypeDeClient()), LProxies, LGestion, LProxiesNotif);
  for (const TRef<IProxyServiceInvocable>& P : LProxies.Valeur) {
    if (!P) continue;
    P->SetInvocateur(AInvocateur);
    AListe.AjouterProxy(P);
  }
  if (AGestionnaireCS)
    for (const TRef<IProxyServiceInvocable>& P : LProxiesNotif.Valeur)
      if (P) AGestionnaireCS->AjouterProxy(P, apiProxyDelencheInvocateur);
  AGestion = LGestion.Valeur;
  TRef<IInterface> LVerification;
  if (AListe.TryGetServiceDeGuid(IServiceVerificationContraintesApplicatives::IID, LVerification))
    static_cast<IServiceVerificationContraintesApplicatives*>(LVerification.Get())->VerifierContraintesApplicatives();
  LProxy->SetInvocateur(nullptr);
}

}  // namespace qv
