#include "base/planning/BaseXiQV.h"

#include "CommunProduits/fichiers/XiFichierExterne.h"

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

void TBaseXiQV::CreerRequetes() {
  TBaseXiAvecSession::CreerRequetes();
  FFactoryTypeSemaineEtPlace = std::make_unique<TFactoryTypeSemaineEtPlace>(*FParametresTemps, *FParametresLibelleHeure);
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
