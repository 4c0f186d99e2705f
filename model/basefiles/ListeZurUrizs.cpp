#include "model/basefiles/ListeZurUrizs.h"

#include <filesystem>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/serialisation/InfoType.h"
#include "model/records/BaseXi.h"

namespace qv {

// ---- publisher

std::vector<std::string> TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvt) {
  return {InfoType<TypeEvenementListeBase>().Noms.at(static_cast<size_t>(AEvt))};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvt, TypeCoupleBaseXiZurUriz* AArg) {
  const std::vector<std::string> LChemin = EvenementListeBases(AEvt);
  Notifier(TypeCheminEvenement(LChemin), AArg);
}

TypeEvenementListeBase TPublisherListeBases::QuelEvenementListeBases(const std::string& AMorceauEvt) {
  const int32_t L = InfoType<TypeEvenementListeBase>().OrdinalDeNom(AMorceauEvt);
  if (L < 0) throw EArgumentInvalide(Formater("Evénement de liste de bases inconnu : %s", {AMorceauEvt}));
  return static_cast<TypeEvenementListeBase>(L);
}

// ---- list

TListeZurUrizs::TListeZurUrizs(TRef<IInstanciateurBase> AInstanciateur)
    : TAvecInterfaces(true), FInstanciateur(std::move(AInstanciateur)) {}

void TListeZurUrizs::BeforeDestruction() {
  Vider();
  TAvecInterfaces::BeforeDestruction();
}

TZurUriz* TListeZurUrizs::AjouterBase(int32_t ANumero, IInstanciateurBase* AInstanciateur) {
  if (ANumero < 0 || ANumero >= KNombreMaxBases)
    throw ERangeError(Formater("Numéro de base invalide : %d", {ANumero}));
  if (Existe(ANumero)) throw EArgumentInvalide(Formater("Numéro de base déjà occupé : %d", {ANumero}));
  IInstanciateurBase* LInstanciateur = AInstanciateur ? AInstanciateur : FInstanciateur.Get();
  if (!LInstanciateur) throw EArgumentInvalide("Aucun instanciateur de base");
  if (static_cast<size_t>(ANumero) >= FCellules.size()) FCellules.resize(static_cast<size_t>(ANumero) + 1);
  // Tables left behind by an earlier creation that failed half-way.
  TObjet::Liberer(FCellules[ANumero].BaseXi);
  FCellules[ANumero].BaseXi = nullptr;
  LInstanciateur->CreerBase(ANumero, FCellules[ANumero].BaseXi, FCellules[ANumero].ZurUriz);
  FPublisher.NotifierEvenementListeBases(ELB_AjoutCreation, &FCellules[ANumero]);
  // A subscriber may have added a base meanwhile: the cells may have moved.
  return FCellules[ANumero].ZurUriz;
}

TZurUriz* TListeZurUrizs::ZurUriz(int32_t ANumero) {
  if (ANumero < 0 || static_cast<size_t>(ANumero) >= FCellules.size()) return nullptr;
  return FCellules[ANumero].ZurUriz;
}

TBaseXi* TListeZurUrizs::BaseXi(int32_t ANumero) {
  if (ANumero < 0 || static_cast<size_t>(ANumero) >= FCellules.size()) return nullptr;
  return FCellules[ANumero].BaseXi;
}

void TListeZurUrizs::SupprimerBase(int32_t ANumero) {
  if (!Existe(ANumero)) return;
  FPublisher.NotifierEvenementListeBases(ELB_Suppression, &FCellules[ANumero]);
  TZurUriz* LZurUriz = FCellules[ANumero].ZurUriz;
  FCellules[ANumero].ZurUriz = nullptr;
  try {
    TObjet::Liberer(LZurUriz);
  } catch (...) {
    TObjet::Liberer(FCellules[ANumero].BaseXi);
    FCellules[ANumero].BaseXi = nullptr;
    throw;
  }
  TObjet::Liberer(FCellules[ANumero].BaseXi);
  FCellules[ANumero].BaseXi = nullptr;
}

int32_t TListeZurUrizs::NumeroDeZurUriz(TZurUriz* AZurUriz) {
  if (!AZurUriz) return -1;
  for (size_t I = 0; I < FCellules.size(); ++I)
    if (FCellules[I].ZurUriz == AZurUriz) return static_cast<int32_t>(I);
  return -1;
}

TZurUriz* TListeZurUrizs::BaseChargee(int32_t ANumero) {
  TZurUriz* L = ZurUriz(ANumero);
  return L && L->EstChargee() ? L : nullptr;
}

bool TListeZurUrizs::EstChargee(int32_t ANumero) { return BaseChargee(ANumero) != nullptr; }

bool TListeZurUrizs::SessionModifiee(int32_t ANumero) {
  TZurUriz* L = ZurUriz(ANumero);
  return L && L->SessionModifiee();
}

std::string TListeZurUrizs::NomFichierSeul(int32_t ANumero) {
  TZurUriz* L = BaseChargee(ANumero);
  return L ? std::filesystem::path(L->NomBase()).filename().string() : std::string();
}

std::string TListeZurUrizs::NomAffiche(int32_t ANumero) {
  TZurUriz* L = BaseChargee(ANumero);
  return L ? L->GetNomAffiche() : std::string();
}

std::string TListeZurUrizs::Repertoire(int32_t ANumero) {
  TZurUriz* L = BaseChargee(ANumero);
  if (!L) return std::string();
  const std::string LDossier = std::filesystem::path(L->NomBase()).parent_path().string();
  if (LDossier.empty() || LDossier.back() == '/') return LDossier;
  return LDossier + '/';
}

int32_t TListeZurUrizs::PremierNumeroLibre(int32_t AExclu) {
  const int32_t LNombre = static_cast<int32_t>(FCellules.size());
  for (int32_t I = 0; I < LNombre; ++I)
    if (I != AExclu && !FCellules[I].ZurUriz) return I;
  return LNombre == AExclu ? LNombre + 1 : LNombre;
}

void TListeZurUrizs::Vider() {
  for (TypeCoupleBaseXiZurUriz& L : FCellules) {
    TObjet::Liberer(L.ZurUriz);
    L.ZurUriz = nullptr;
    TObjet::Liberer(L.BaseXi);
    L.BaseXi = nullptr;
  }
  FCellules.clear();
}

// ---- subscriber

TAbonneurEvenementListeZurUriz::TAbonneurEvenementListeZurUriz(TRef<IListeZurUrizs> AListeZurUrizs, int32_t ARangBase,
                                                               TEvenementZurUriz AFctEvenementZurUriz,
                                                               TSessionDeTravailChangeEvent AFctSessionTravail)
    : FListeZurUrizs(std::move(AListeZurUrizs)),
      FRangBase(ARangBase),
      FFctEvenementZurUriz(std::move(AFctEvenementZurUriz)),
      FFctSessionTravail(AFctSessionTravail) {
  if (!FListeZurUrizs) throw EArgumentInvalide("Aucune liste de bases");
  FListeZurUrizs->GetPublisher().AbonnerATout(
      TypeCallbackNotification::De<&TAbonneurEvenementListeZurUriz::SurEvenementListe>(this));
}

TAbonneurEvenementListeZurUriz::~TAbonneurEvenementListeZurUriz() {
  FListeZurUrizs->GetPublisher().Desabonner(
      TypeCallbackNotification::De<&TAbonneurEvenementListeZurUriz::SurEvenementListe>(this), TypeCheminEvenement());
  // The bases that outlive this object must not call into it. A base the list freed
  // without telling anyone is no longer in the list: its pointer is only compared.
  for (TZurUriz* L : FSuivies) {
    if (FListeZurUrizs->NumeroDeZurUriz(L) < 0) continue;
    L->Desabonner(this);
    if (FFctSessionTravail) L->Invocateurs().GetInvocateur<TSessionDeTravailChangeEvent>()->Desabonner(FFctSessionTravail);
  }
}

void TAbonneurEvenementListeZurUriz::SurEvenementListe(TPublisher& /*ASender*/, TypeCheminEvenement AEvenement,
                                                       void* AArg) {
  auto* LCellule = static_cast<TypeCoupleBaseXiZurUriz*>(AArg);
  if (!LCellule || !LCellule->ZurUriz || AEvenement.empty()) return;
  TZurUriz& LBase = *LCellule->ZurUriz;
  if (!Suit(LBase.NumeroBase())) return;
  const auto LSessions = LBase.Invocateurs().GetInvocateur<TSessionDeTravailChangeEvent>();
  // A path that names no list event is none of ours.
  const int32_t LEvenement = InfoType<TypeEvenementListeBase>().OrdinalDeNom(AEvenement.front());
  if (LEvenement < 0) return;
  switch (static_cast<TypeEvenementListeBase>(LEvenement)) {
    case ELB_AjoutCreation:
    case ELB_AjoutManuel:
      if (FFctEvenementZurUriz) LBase.Abonner(this, FFctEvenementZurUriz);
      if (FFctSessionTravail) LSessions->Abonner(FFctSessionTravail);
      FSuivies.push_back(&LBase);
      break;
    case ELB_Suppression:
      if (FFctSessionTravail) LSessions->Desabonner(FFctSessionTravail);
      std::erase(FSuivies, &LBase);
      break;
  }
}

// ---- process-wide list

namespace {
TRef<IListeZurUrizs>& ListeGlobale() {
  static TRef<IListeZurUrizs> GListe;
  return GListe;
}
}  // namespace

void TUtilZurUriz::AffecterListeZurUrizs(TRef<IListeZurUrizs> AListeZurUrizs) { ListeGlobale() = std::move(AListeZurUrizs); }

std::string TUtilZurUriz::NomBaseComplet(int32_t ANumero) {
  TZurUriz* L = ListeGlobale() ? ListeGlobale()->ZurUriz(ANumero) : nullptr;
  return L ? L->NomBase() : std::string();
}

std::string TUtilZurUriz::NomBaseFichierSeul(int32_t ANumero) {
  const std::string L = NomBaseComplet(ANumero);
  return L.empty() ? L : std::filesystem::path(L).filename().string();
}

bool TUtilZurUriz::SessionModifiee(int32_t ANumero) {
  return ListeGlobale() && ListeGlobale()->SessionModifiee(ANumero);
}

}  // namespace qv
