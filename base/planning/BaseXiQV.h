// The planning base: the one object that owns every parameter set, table and query object
// of an opened planning. Everything is built during construction: the extensions first,
// then the caller's own extensions, then the creation steps of the base of tables.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/configuration/InfosServeurDonneesEnCours.h"
#include "admin/sauvegardes/ParametresSauvegardeArchivage.h"
#include "base/parametres/ParametresCompetences.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresIndispoParDefaut.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresLibelleSequence.h"
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresProprietes.h"
#include "base/parametres/ParametresSite.h"
#include "base/parametres/ParametresStatutProfesseur.h"
#include "base/parametres/ParametresTemps.h"
#include "base/parametres/SemaineEtPlace.h"
#include "core/base/InformationApplication.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/login/BaseXiAvecSession.h"

namespace qv {

// The components every planning base finds in its extensions; a nil one is left out.
struct TypeComposantsBaseQV {
  TRef<IInformationApplication> InformationApplication;
  TRef<IGestionDroitsFonctionnelsBase> GestionDroitsFonctionnels;
  TRef<IGestionBaseUtilisateurs> GestionBaseUtilisateurs;
  TRef<IInfosServeurDonneesEnCours> InfosServeurDonneesEnCours;
};

// Called once with the base's extensions, before the sets and tables are created, so that
// the instancier adds its own.
using TypeCallbackExtensionsBaseQV = std::function<void(TDictionnaireExtensions&)>;

class TBaseXiQV : public TBaseXiAvecSession {
  QV_CLASSE(TBaseXiQV, TBaseXiAvecSession)
  // AValeur: the instance number, 0 for the base the server publishes.
  TBaseXiQV(int32_t AValeur, TRef<IAccesseurLectureSessionCourante> AAccesseurSessionCourante,
            TRef<INotifieurEventImpactantSession> ANotifieurEventImpactantSession, const TypeComposantsBaseQV& AComposants,
            const TypeCallbackExtensionsBaseQV& ACallbackExtensions = {});
  ~TBaseXiQV() override;
  // A creation step that raises destroys the half-built base before the exception goes on:
  // the caller gets no base and nothing is left behind.
  void AfterConstruction() override;

  void CreerParametres() override;
  void CreerTables() override {}
  // Creates the week-and-place factory.
  void CreerRequetes() override;
  // Every set back to its defaults, the grid that of a new base; the loaded base calls it
  // before reading or creating the base.
  void ReinitialiserParametres();
  void AvantCreationTables() override { ReinitialiserParametres(); }
  // The identity-card text kept by the properties.
  std::string CarteIdentiteBase() const;
  std::string LibelleBase() override { return CarteIdentiteBase(); }
  std::vector<TClassXiCS> ClassesTablesAnnexes() override;

  TFactoryTypeSemaineEtPlace* FactoryTypeSemaineEtPlace() const { return FFactoryTypeSemaineEtPlace.get(); }

  // The parameter sets, in alphabetical order of their classes; owned by the base's list.
  TParametresArchivage* FParametresArchivage = nullptr;
  TParametresCompetences* FParametresCompetences = nullptr;
  TParametresConfiguration* FParametresConfiguration = nullptr;
  TParametresDemiPension* FParametresDemiPension = nullptr;
  TParametresIndispoParDefaut* FParametresIndispoParDefaut = nullptr;
  TParametresLibelleHeure* FParametresLibelleHeure = nullptr;
  TParametresLibelleSequence* FParametresLibelleSequence = nullptr;
  TParametresModificationTraduction* FParametresModificationTraduction = nullptr;
  TParametresNotation* FParametresNotation = nullptr;
  TParametresProprietes* FParametresProprietes = nullptr;
  TParametresSauvegarde* FParametresSauvegarde = nullptr;
  TParametresSauvegardeMonoposte* FParametresSauvegardeMonoposte = nullptr;
  TParametresSite* FParametresSite = nullptr;
  TParametresStatutProfesseur* FParametresStatutProfesseur = nullptr;
  TParametresTemps* FParametresTemps = nullptr;

private:
  template <class T, class... A>
  T* CreerEnsemble(A... AArguments) {
    T* L = Creer<T>(AArguments...);
    EnregistrerParametres(L);
    return L;
  }

  std::unique_ptr<TFactoryTypeSemaineEtPlace> FFactoryTypeSemaineEtPlace;
};

}  // namespace qv
