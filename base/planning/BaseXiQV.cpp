#include "base/planning/BaseXiQV.h"

#include <fmt/format.h>

#include "CommunProduits/fichiers/XiFichierExterne.h"
#include "base/planning/RosterBaseQV.h"

namespace qv {

TBaseXiQV::TBaseXiQV(int32_t AValeur, TRef<IAccesseurLectureSessionCourante> AAccesseurSessionCourante,
                     TRef<INotifieurEventImpactantSession> ANotifieurEventImpactantSession,
                     const TypeComposantsBaseQV& AComposants, const TypeCallbackExtensionsBaseQV& ACallbackExtensions)
    : TBaseXiAvecSession(AValeur, std::move(AAccesseurSessionCourante), std::move(ANotifieurEventImpactantSession)) {
  TDictionnaireExtensions& E = Extensions();
  E.AjouterExtension(IInformationApplication::IID, AComposants.InformationApplication);
  E.AjouterExtension(IGestionDroitsFonctionnelsBase::IID, AComposants.GestionDroitsFonctionnels);
  E.AjouterExtension(IGestionBaseUtilisateurs::IID, AComposants.GestionBaseUtilisateurs);
  E.AjouterExtension(IInfosServeurDonneesEnCours::IID, AComposants.InfosServeurDonneesEnCours);
  if (ACallbackExtensions) ACallbackExtensions(E);
}

// The factory reads the time and hour-label sets: it goes before the lists free them.
TBaseXiQV::~TBaseXiQV() { FFactoryTypeSemaineEtPlace.reset(); }

void TBaseXiQV::AfterConstruction() {
  try {
    TBaseXiAvecSession::AfterConstruction();
  } catch (...) {
    // Creer hands out no object when this hook raises; nothing else holds this one yet.
    delete this;
    throw;
  }
}

void TBaseXiQV::CreerParametres() {
  TBaseXiAvecSession::CreerParametres();
  // Each set is registered as soon as it exists and may read the ones made before it.
  FParametresConfiguration = CreerEnsemble<TParametresConfiguration>();
  FParametresCompetences = CreerEnsemble<TParametresCompetences>(FParametresConfiguration);
  FParametresIndispoParDefaut = CreerEnsemble<TParametresIndispoParDefaut>();
  FParametresModificationTraduction = CreerEnsemble<TParametresModificationTraduction>();
  FParametresNotation = CreerEnsemble<TParametresNotation>();
  FParametresProprietes = CreerEnsemble<TParametresProprietes>();
  FParametresArchivage = CreerEnsemble<TParametresArchivage>(FParametresProprietes);
  FParametresSauvegarde = CreerEnsemble<TParametresSauvegarde>(FParametresProprietes);
  FParametresSauvegardeMonoposte = CreerEnsemble<TParametresSauvegardeMonoposte>(FParametresProprietes);
  FParametresStatutProfesseur = CreerEnsemble<TParametresStatutProfesseur>();
  FParametresTemps = CreerEnsemble<TParametresTemps>(FParametresConfiguration);
  FParametresLibelleHeure = CreerEnsemble<TParametresLibelleHeure>(FParametresTemps);
  FParametresDemiPension = CreerEnsemble<TParametresDemiPension>(FParametresLibelleHeure, FParametresTemps);
  FParametresLibelleSequence = CreerEnsemble<TParametresLibelleSequence>(FParametresTemps);
  FParametresSite = CreerEnsemble<TParametresSite>(FParametresTemps);
}

void TBaseXiQV::CreerTables() { CreerTablesSelon(RosterTablesQV()); }

void TBaseXiQV::CreerRequetes() {
  TBaseXiAvecSession::CreerRequetes();
  FFactoryTypeSemaineEtPlace = std::make_unique<TFactoryTypeSemaineEtPlace>(*FParametresTemps, *FParametresLibelleHeure);
  CreerRequetesSelon(RosterRequetesQV());
}

void TBaseXiQV::CreerRequetesSecondaires() {
  TBaseXiAvecSession::CreerRequetesSecondaires();
  CreerRequetesSelon(RosterRequetesSecondairesQV());
}

void TBaseXiQV::CreerTablesSelon(const TypeRosterTablesQV& ARoster) {
  for (const TypeLigneRosterQV<TXiClientServeur_>& L : ARoster) EnregistrerTable(L.Creer(*this));
}

void TBaseXiQV::CreerRequetesSelon(const TypeRosterRequetesQV& ARoster) {
  for (const TypeLigneRosterQV<TRequetesXi>& L : ARoster) {
    TRequetesXi* LRequetes = L.Creer(*this);
    EnregistrerRequetes(LRequetes);
    FRequetesParClasse[L.Classe] = LRequetes;
  }
}

TRef<IGestionBaseUtilisateurs> TBaseXiQV::GestionBaseUtilisateurs() const {
  TRef<IGestionBaseUtilisateurs> L;
  Extensions().TryGet(L);
  return L;
}

namespace {

[[noreturn]] void EntreeAbsente(const TInfoClasse& AClasse, TClasse ALigne) {
  throw Exception(fmt::format("{} reçoit {}, qui n'est pas encore créé !!!", ALigne ? ALigne->Nom() : std::string("?"),
                              AClasse.Nom()));
}

template <class R>
int32_t RangDansRoster(const std::vector<TypeLigneRosterQV<R>>& ARoster, const TInfoClasse& AClasse) {
  for (size_t I = 0; I < ARoster.size(); ++I)
    if (ARoster[I].Classe == &AClasse) return static_cast<int32_t>(I);
  return -1;
}

}  // namespace

TParametresBase* TBaseXiQV::ParametresEntree(const TInfoClasse& AClasse, TClasse ALigne) const {
  for (int32_t I = 0; I < NombreParametres(); ++I)
    if (&Parametres(I)->Classe() == &AClasse) return Parametres(I);
  EntreeAbsente(AClasse, ALigne);
}

TXiClientServeur_* TBaseXiQV::TableEntree(const TInfoClasse& AClasse, TClasse ALigne) const {
  if (TXiClientServeur_* L = TableDeClasse(&AClasse)) return L;
  EntreeAbsente(AClasse, ALigne);
}

TRequetesXi* TBaseXiQV::RequetesEntree(const TInfoClasse& AClasse, TClasse ALigne) const {
  if (const auto L = FRequetesParClasse.find(&AClasse); L != FRequetesParClasse.end()) return L->second;
  EntreeAbsente(AClasse, ALigne);
}

TXiClientServeur_* TBaseXiQV::TableDuGenreOrdinal(const TInfoType* AInfosGenre, uint8_t AOrdinal) const {
  const std::vector<TXiClientServeur_*> L = AssocGenres().Tables(AInfosGenre);
  return AOrdinal < L.size() ? L[AOrdinal] : nullptr;
}

int32_t TBaseXiQV::RangTableQV(const TInfoClasse& AClasse) { return RangDansRoster(RosterTablesQV(), AClasse); }

int32_t TBaseXiQV::RangRequetesQV(const TInfoClasse& AClasse) {
  const int32_t L = RangDansRoster(RosterRequetesQV(), AClasse);
  if (L >= 0) return L;
  const int32_t LSecondaire = RangDansRoster(RosterRequetesSecondairesQV(), AClasse);
  return LSecondaire < 0 ? -1 : static_cast<int32_t>(RosterRequetesQV().size()) + LSecondaire;
}

// The rank holds for every planning base; a base built otherwise falls back on the lookup.
TXiClientServeur_* TBaseXiQV::TableAuRang(int32_t ARang, const TInfoClasse& AClasse) {
  if (ARang >= 0 && ARang < NombreTables() && &Tables(ARang)->Classe() == &AClasse) return Tables(ARang);
  return ChercherTable(&AClasse);
}

TRequetesXi* TBaseXiQV::RequetesAuRang(int32_t ARang, const TInfoClasse& AClasse) const {
  if (ARang >= 0 && ARang < NombreRequetes() && &Requetes(ARang)->Classe() == &AClasse) return Requetes(ARang);
  const auto L = FRequetesParClasse.find(&AClasse);
  return L == FRequetesParClasse.end() ? nullptr : L->second;
}

void TBaseXiQV::ReinitialiserParametres() {
  TypeParametresGrilleNouvelleBase LGrille;
  LGrille.InitSelonPays();
  // The labels, half-board and site follow the grid; competences follow the configuration.
  FParametresTemps->Reinitialiser(LGrille);
  FParametresLibelleHeure->Reinitialiser();
  FParametresLibelleSequence->Reinitialiser();
  FParametresDemiPension->Reinitialiser();
  FParametresSite->Reinitialiser();
  FParametresConfiguration->Reinitialiser();
  FParametresProprietes->Reinitialiser();
  FParametresModificationTraduction->Reinitialiser();
  FParametresStatutProfesseur->Reinitialiser();
  FParametresArchivage->Reinitialiser();
  FParametresSauvegarde->Reinitialiser();
  FParametresSauvegardeMonoposte->Reinitialiser();
  FParametresIndispoParDefaut->Reinitialiser();
  FParametresNotation->Reinitialiser();
  FParametresCompetences->Reinitialiser();
}

std::string TBaseXiQV::CarteIdentiteBase() const { return FParametresProprietes->GetCarteIdentite(); }

std::vector<TClassXiCS> TBaseXiQV::ClassesTablesAnnexes() { return {&TXiFichierExterne::ClasseStatique()}; }

}  // namespace qv
