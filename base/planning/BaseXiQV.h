// The planning base: the one object that owns every parameter set, table and query object
// of an opened planning. Everything is built during construction: the extensions first,
// then the caller's own extensions, then the creation steps of the base of tables.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "admin/configuration/InfosServeurDonneesEnCours.h"
#include "admin/sauvegardes/ParametresSauvegardeArchivage.h"
#include "app/files/EnumerationsPartagees.h"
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
#include "model/domains/Vocabulaire.h"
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

template <class R>
struct TypeLigneRosterQV;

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
  // The 294 tables of the roster, each registered as soon as it exists.
  void CreerTables() override;
  void AssocierGenresEtTables() override;
  // The week-and-place factory, then the 58 query objects.
  void CreerRequetes() override;
  // The 47 display queries.
  void CreerRequetesSecondaires() override;
  // Every set back to its defaults, the grid that of a new base; the loaded base calls it
  // before reading or creating the base.
  void ReinitialiserParametres();
  void AvantCreationTables() override { ReinitialiserParametres(); }
  // The identity-card text kept by the properties.
  std::string CarteIdentiteBase() const;
  std::string LibelleBase() override { return CarteIdentiteBase(); }
  std::vector<TClassXiCS> ClassesTablesAnnexes() override;

  TFactoryTypeSemaineEtPlace* FactoryTypeSemaineEtPlace() const { return FFactoryTypeSemaineEtPlace.get(); }
  // Nil when the base has no users-base manager.
  TRef<IGestionBaseUtilisateurs> GestionBaseUtilisateurs() const;

  // A table or a query object of the base by its class, in constant time; nil when none.
  template <class T>
  T* Table() {
    static const int32_t LRang = RangTableQV(T::ClasseStatique());
    return static_cast<T*>(TableAuRang(LRang, T::ClasseStatique()));
  }
  template <class T>
  T* Requete() const {
    static const int32_t LRang = RangRequetesQV(T::ClasseStatique());
    return static_cast<T*>(RequetesAuRang(LRang, T::ClasseStatique()));
  }
  // The tables associated with a family genre and with an identifier-source genre; nil when
  // none (a value outside the enumeration included).
  TXiClientServeur_* TableDeGenreFamilles(TypeGenreFamilles AGenre) const { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre) const {
    return TableDuGenre(AGenre);
  }
  // The table associated with a value of a genre enumeration; nil when the enumeration was
  // never associated or the value has no table. A lookup creates nothing.
  template <class E>
  TXiClientServeur_* TableDuGenre(E AValeur) const {
    return TableDuGenreOrdinal(&InfoType<E>(), static_cast<uint8_t>(AValeur));
  }
  TXiClientServeur_* TableDuGenreOrdinal(const TInfoType* AInfosGenre, uint8_t AOrdinal) const;

  // What a row of the rosters receives: the object of that class made before it. Raise when
  // it is not made yet (the row ALigne comes too early).
  TParametresBase* ParametresEntree(const TInfoClasse& AClasse, TClasse ALigne) const;
  TXiClientServeur_* TableEntree(const TInfoClasse& AClasse, TClasse ALigne) const;
  TRequetesXi* RequetesEntree(const TInfoClasse& AClasse, TClasse ALigne) const;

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

protected:
  // Each row in turn, its object registered at once.
  void CreerTablesSelon(const std::vector<TypeLigneRosterQV<TXiClientServeur_>>& ARoster);
  void CreerRequetesSelon(const std::vector<TypeLigneRosterQV<TRequetesXi>>& ARoster);

private:
  // The positions in the rosters, -1 for a class they do not hold.
  static int32_t RangTableQV(const TInfoClasse& AClasse);
  static int32_t RangRequetesQV(const TInfoClasse& AClasse);
  TXiClientServeur_* TableAuRang(int32_t ARang, const TInfoClasse& AClasse);
  TRequetesXi* RequetesAuRang(int32_t ARang, const TInfoClasse& AClasse) const;

  template <class T, class... A>
  T* CreerEnsemble(A... AArguments) {
    T* L = Creer<T>(AArguments...);
    EnregistrerParametres(L);
    return L;
  }

  std::unique_ptr<TFactoryTypeSemaineEtPlace> FFactoryTypeSemaineEtPlace;
  std::map<TClasse, TRequetesXi*> FRequetesParClasse;
};

}  // namespace qv
