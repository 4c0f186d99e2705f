#include "model/records/VerificateurBase.h"

#include "core/base/Formater.h"
#include "core/base/Guid.h"
#include "core/base/OptionsLibrairies.h"
#include "model/records/BaseXi.h"

namespace qv {

namespace {

constexpr int64_t KIntervalleArrierePlanMs = 2000;
constexpr int32_t KPlacesCouts = 10;
const char* const KTitreReferencements = "DETECTION DE PROBLEMES DE REFERENCEMENTS";
const char* const KTitreMetiers = "DETECTION PROBLEMES VERIFICATIONS METIERS";

void AjouterSousTitre(const TRef<IErreur>& AErreur, TRef<IResultat>& AResultat, const char* ATitre) {
  if (AErreur) AErreur->AjouterDansResultat(AResultat, ATitre);
}

}  // namespace

void TCustomVerifiable::SetVerificationActive(bool AActive) {
  if (AActive == FVerificationActive) return;
  FVerificationActive = AActive;
  if (FSurChangement.Routine) FSurChangement(static_cast<IVerifiable*>(this));
}

TRef<IErreur> TVerificateurGlobal::Verifier(IOptionsVerification* AOptions) {
  if (!AOptions || AOptions->GetOptions() == 0) return nullptr;
  const TRef<IOptionsVerification> LRef = InterfaceDe<IOptionsVerification>(
      Creer<TOptionsVerificationArticle>(AOptions->GetOptions(), AOptions->GetRapports()));
  auto& LOptions = dynamic_cast<TOptionsVerificationArticle&>(*LRef.Get());
  std::string LTexte;
  BouclerVerificationSansArticle(
      LOptions, [&] { return Tester(&LOptions); }, [&] { return Corriger(&LOptions); }, LTexte, std::nullopt);
  if (LTexte.empty()) return nullptr;
  return InterfaceDe<IErreur>(Creer<TErreur>(LTexte));
}

bool TServiceVexorVerificateurBase::Executer() {
  FVerificateur->Verifier(nullptr);
  return true;
}

TVerificateurBase::TVerificateurBase(TBaseXi* ABaseXi, TypeOptionsVerification AOptionsArrierePlan,
                                     bool AVerifierFinLecture, TRef<ISignaleurErreursBase> ASignaleur)
    : TCustomVerifiable(AOptionsArrierePlan, false),
      FBaseXi(ABaseXi),
      FVerifierFinLecture(AVerifierFinLecture),
      FIdentifiant(TGUID::Nouveau().EnChaine()),
      FSignaleur(std::move(ASignaleur)) {
  FSurChangement = TypeSurChangementVerifiable::De<&TVerificateurBase::SurChangement>(this);
}

void TVerificateurBase::AfterConstruction() {
  TCustomVerifiable::AfterConstruction();
  DeclarerVerificateurs();
  CompleterVerificateurs();
  FServiceBoucle = InterfaceDe<IServiceVexor>(Creer<TServiceVexorVerificateurBase>(this));
  TServicesApplication::Ajouter(FServiceBoucle.Get(), dsiBouclePrincApp, psiIndifferent, true);
  SetVerificationActive(false);
}

TVerificateurBase::~TVerificateurBase() {
  if (FVerificationActive) SetVerificationActive(false);
  if (FSignaleur) FSignaleur->Retirer(FIdentifiant);
  if (FServiceBoucle) TServicesApplication::Enlever(FServiceBoucle.Get());
}

void TVerificateurBase::SurChangement(IVerifiable*) {
  TPublisherBaseXi& LPublisher = FBaseXi->Publisher();
  const auto LParametre = TypeCallbackNotification::De<&TVerificateurBase::SurParametre>(this);
  const auto LOperation = TypeCallbackNotificationXi::De<&TVerificateurBase::SurOperation>(this);
  if (FVerificationActive && !FAbonne) {
    FModifiee = true;
    LPublisher.AbonnerATout(LParametre);
    LPublisher.Abonner(LOperation, nullptr);
    FAbonne = true;
  } else if (!FVerificationActive && FAbonne) {
    LPublisher.Desabonner(LParametre, TypeCheminEvenement());
    LPublisher.Desabonner(LOperation, nullptr);
    FAbonne = false;
  }
  if (FServiceBoucle) FServiceBoucle->SetActif(FVerificationActive);
}

void TVerificateurBase::AjouterVerificateurTable(TVerificateurTable* AVerificateur) {
  TPropre<TVerificateurTable> L(AVerificateur);
  const std::string LCle = AVerificateur->GetClassXi();
  if (!FVerificateursTables.emplace(LCle, std::move(L)).second)
    throw EArgumentInvalide(Formater("Vérificateur en double pour la table %s", {LCle}));
}

void TVerificateurBase::AjouterVerificateurGlobal(TVerificateurGlobal* AVerificateur) {
  FVerificateursGlobaux.emplace_back(AVerificateur);
}

TVerificateurTable* TVerificateurBase::VerificateurDeTable(const TXiClientServeur_* ATable) const {
  const auto It = FVerificateursTables.find(ATable->NomTable());
  if (It == FVerificateursTables.end())
    throw EArgumentInvalide(Formater("Aucun vérificateur pour la table %s", {ATable->NomTable()}));
  return It->second.get();
}

bool TVerificateurBase::Interrompre(TypeOptionsVerification AOptions) const {
  return !(AOptions & (OV_Corriger | OV_SansInterruption)) && EnvironnementVerification().SaisieEnAttente();
}

TRef<IResultat> TVerificateurBase::PasseReferencements(IOptionsVerification& AOptions, TypeArticlesEnErreur* AEnErreur,
                                                       bool& AInterrompu) {
  const TypeOptionsVerification LOptions = AOptions.GetOptions();
  TRef<IResultat> LResultat;
  for (TXiClientServeur_* T : FBaseXi->ListeTables()) {
    const auto It = FVerificateursTables.find(T->NomTable());
    if (It == FVerificateursTables.end()) continue;
    const TRef<IErreur> R = It->second->VerifierReferencements(&AOptions, nullptr, AEnErreur);
    AjouterSousTitre(R, LResultat, KTitreReferencements);
    if (R && (LOptions & OV_ArretPremiereErreur)) break;
    if (Interrompre(LOptions)) {
      AInterrompu = true;
      break;
    }
  }
  return LResultat;
}

TRef<IResultat> TVerificateurBase::PasseSpecifique(IOptionsVerification& AOptions, TypeArticlesEnErreur* AEnErreur,
                                                   bool& AInterrompu) {
  const TypeOptionsVerification LOptions = AOptions.GetOptions();
  const bool LCout = GOptionsLibrairies.database.coutVerificateurs;
  const int64_t LDebut = LCout ? EnvironnementVerification().TickCount() : 0;
  TRef<IResultat> LResultat;
  for (auto& G : FVerificateursGlobaux) {
    const TRef<IErreur> R = G->Verifier(&AOptions);
    AjouterSousTitre(R, LResultat, KTitreMetiers);
    if (R && (LOptions & OV_ArretPremiereErreur)) break;
    if (Interrompre(LOptions)) {
      AInterrompu = true;
      break;
    }
  }
  for (TXiClientServeur_* T : FBaseXi->ListeTables()) {
    const auto It = FVerificateursTables.find(T->NomTable());
    if (It == FVerificateursTables.end()) continue;
    const std::vector<uint32_t>* LAIgnorer = nullptr;
    if (AEnErreur) {
      const auto E = AEnErreur->find(It->first);
      if (E != AEnErreur->end()) LAIgnorer = &E->second;
    }
    const TRef<IErreur> R = It->second->VerifierSpecifiques(&AOptions, nullptr, LAIgnorer);
    AjouterSousTitre(R, LResultat, KTitreMetiers);
    if (R && (LOptions & OV_ArretPremiereErreur)) break;
    if (Interrompre(LOptions)) {
      AInterrompu = true;
      break;
    }
  }
  if (LCout) ListerCouts(LDebut);
  return LResultat;
}

void TVerificateurBase::ListerCouts(int64_t ADebut) const {
  TypeEnvironnementVerification& LEnv = EnvironnementVerification();
  LEnv.SortieDebug(Formater("TOP 10 des durées de vérificateurs (total = %d ms) :", {LEnv.TickCount() - ADebut}));
  for (int32_t LPlace = 1; LPlace <= KPlacesCouts; ++LPlace) {
    TVerificationArticle* LVerification = nullptr;
    const TVerificateurTable* LTable = nullptr;
    int64_t LMaximum = 0;
    int32_t LRang = 0;
    for (const auto& [Nom, V] : FVerificateursTables) {
      TVerificationArticle* LAvant = LVerification;
      V->ChercherCoutMaximum(LVerification, LMaximum, LRang);
      if (LVerification != LAvant) LTable = V.get();
    }
    if (!LVerification) return;
    LEnv.SortieDebug(Formater("  %2d : %d ms pour le vérificateur n°%d de la table %s",
                              {LPlace, LMaximum, LRang + 1, LTable->GetClassXi()}));
    LVerification->FTickCount = 0;
  }
}

TRef<IResultat> TVerificateurBase::Verifier(IOptionsVerification* AOptions) {
  const bool LArrierePlan = AOptions == nullptr;
  TRef<IOptionsVerification> LOptionsRef(AOptions);
  if (LArrierePlan) {
    if (!FModifiee) return nullptr;
    const int64_t LMaintenant = EnvironnementVerification().TickCount();
    if (LMaintenant < FProchaineVerification) return nullptr;
    FProchaineVerification = LMaintenant + KIntervalleArrierePlanMs;
    LOptionsRef = CreerOptionsVerification(FOptionsParDefaut);
  }
  const TypeOptionsVerification LOptions = LOptionsRef->GetOptions();
  if (!FVerificationActive && !(LOptions & OV_SansInterruption)) return nullptr;

  std::unique_ptr<TypeArticlesEnErreur> LEnErreur;
  if (!(LOptions & OV_Corriger)) LEnErreur = std::make_unique<TypeArticlesEnErreur>();
  bool LInterrompu = false;
  const TRef<IResultat> R1 = PasseReferencements(*LOptionsRef, LEnErreur.get(), LInterrompu);
  TRef<IResultat> LResultat;
  if (R1 && (LOptions & OV_ArretPremiereErreur)) {
    LResultat = R1;
  } else {
    const TRef<IResultat> R2 = PasseSpecifique(*LOptionsRef, LEnErreur.get(), LInterrompu);
    if (!R1) {
      LResultat = R2;
    } else if (!R2) {
      LResultat = R1;
    } else {
      LResultat = InterfaceDe<IResultat>(Creer<TErreur>("DETECTION PROBLEMES !!"));
      LResultat->AjouterResultat(R1);
      LResultat->AjouterResultat(R2);
    }
  }
  if (LResultat) {
    ApresVerification(LOptionsRef.Get(), LResultat.Get());
    if (FSignaleur && !LInterrompu)
      FSignaleur->Signaler("Erreur Base de données", LResultat.Get(), FIdentifiant, true, LArrierePlan);
  }
  if (LArrierePlan && !LInterrompu) FModifiee = false;
  return LResultat;
}

TRef<IResultat> TVerificateurBase::VerifierFinLecture(bool ACorriger) {
  if (!FVerifierFinLecture) return nullptr;
  TypeOptionsVerification LOptions = OV_FinLecture | OV_SansInterruption;
  if (ACorriger) LOptions |= OV_Corriger;
  const TRef<IResultat> LResultat = Verifier(CreerOptionsVerification(LOptions).Get());
  if (!LResultat) return nullptr;
  TRef<IResultat> LTitre = InterfaceDe<IResultat>(
      Creer<TErreur>("---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE"));
  LTitre->AjouterResultat(LResultat);
  return LTitre;
}

}  // namespace qv
