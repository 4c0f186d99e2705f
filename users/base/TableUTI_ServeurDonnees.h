// The data servers of the site (each one published instance of the server with its base file,
// publication parameters and run-time state), the further endpoints published for them
// (secondary servers), the persons of their planning bases that the users base names, and
// the data-server models (named sets of assignments given to a server in one operation).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Guid.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/RequetesXi.h"
#include "model/records/XiClientServeur.h"
#include "web/http/ParametresPublication.h"

namespace qv {


// The state as read from a file or a report: a value outside the enumeration is a stopped
// server.
inline TypeEtatServeur EtatServeurDepuisOrdinal(int64_t AOrdinal) {
  return AOrdinal >= ES_Arrete && AOrdinal <= ES_EnService ? static_cast<TypeEtatServeur>(AOrdinal) : ES_Arrete;
}

struct TypeServeurDonnees {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomSysteme;
  std::string NomPublie;
  std::string FichierBase;
  TypeParametresPublication ParametresPublication;
  TypeEtatServeur Etat = ES_Arrete;
  TGUID UtilisePar{};
  bool Synchronise = false;
};
QV_ENREGISTREMENT(TypeServeurDonnees, Ident, GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication, Etat,
                  UtilisePar, Synchronise)

struct TypeServeurSecondaire {
  uint32_t Ident = 0;
  std::string GUID;
  std::string NomPublie;
  TypeGenreServeurSecondaire Genre = GSS_ServeurHttp;
  uint32_t NumeroServeurDonnees = 0;
  TypeParametresPublication ParametresPublication;
  TypeEtatServeur Etat = ES_Arrete;
  TGUID UtilisePar{};
  bool Synchronise = false;
};
QV_ENREGISTREMENT(TypeServeurSecondaire, Ident, GUID, NomPublie, Genre, NumeroServeurDonnees, ParametresPublication,
                  Etat, UtilisePar, Synchronise)

struct TypeUtilisateurServeurDonnees {
  uint32_t Ident = 0;
  TGUID Identifiant{};
  std::string Nom;
  uint32_t NumeroServeurDonnees = 0;
};
QV_ENREGISTREMENT(TypeUtilisateurServeurDonnees, Ident, Identifiant, Nom, NumeroServeurDonnees)

struct TypeModeleServeurDonnees {
  uint32_t Ident = 0;
  std::string NomModeleServeurDonnees;
};
QV_ENREGISTREMENT(TypeModeleServeurDonnees, Ident, NomModeleServeurDonnees)

extern template class TXiClientServeur<TypeServeurDonnees>;
extern template class TXiClientServeur<TypeServeurSecondaire>;
extern template class TXiClientServeur<TypeUtilisateurServeurDonnees>;
extern template class TXiClientServeur<TypeModeleServeurDonnees>;

class TXiServeurDonnees_Base : public TXiClientServeur<TypeServeurDonnees> {
  QV_CLASSE(TXiServeurDonnees_Base, TXiClientServeur_)
  TXiServeurDonnees_Base();
  // How an article enters the published-name index.
  virtual TypeModeIndexation ModeIndexNomPublie(const TypeServeurDonnees& ARecord) const = 0;
  TIndexComparaison<TypeServeurDonnees>* IndexGUID() const { return FIndexGUID; }

protected:
  TIndexComparaison<TypeServeurDonnees>* FIndexGUID;
  TIndexComparaison<TypeServeurDonnees>* FIndexNomSysteme;
  TIndexComparaison<TypeServeurDonnees>* FIndexNomPublie;
};

class TXiServeurDonnees : public TXiServeurDonnees_Base {
  QV_CLASSE(TXiServeurDonnees, TXiServeurDonnees_Base)
  TXiServeurDonnees() = default;

  bool PeutSupprimerArticle(uint32_t ANumero) override;
  void Vider() override;
  void InitialiserArticle(TypeServeurDonnees& ARecord) const override;
  // Unique among the non-empty published names; the empty ones are not indexed.
  TypeModeIndexation ModeIndexNomPublie(const TypeServeurDonnees& ARecord) const override;

  // 0 when none; the text must equal the stored one.
  uint32_t NumeroServeurDonneesDeGUID(const std::string& AGUID) const;
  uint32_t NumeroServeurDonneesDeNomSysteme(const std::string& ANomSysteme) const;

  // The current data server cannot be deleted; 0 when none.
  uint32_t NumeroServeurDonneesCourant() const { return FNumeroServeurDonneesCourant; }
  void SetNumeroServeurDonneesCourant(uint32_t ANumero) { FNumeroServeurDonneesCourant = ANumero; }
  // Whether callers may test the current data server; a rollback restores the current number
  // only while it is set.
  bool ServeurDonneesCourantDefini() const { return FServeurDonneesCourantDefini; }
  void SetServeurDonneesCourantDefini(bool AValeur) { FServeurDonneesCourantDefini = AValeur; }

protected:
  TEtatXi* CreerEtat() const override;
  void CopierEtat(TEtatXi& ADestination) const override;
  void RestaurerEtat(const TEtatXi& ASource) override;

private:
  uint32_t FNumeroServeurDonneesCourant = 0;
  bool FServeurDonneesCourantDefini = false;
};

class TRequetesVisuServeurDonnees : public TRequetesXi {
  QV_CLASSE(TRequetesVisuServeurDonnees, TRequetesXi)
  explicit TRequetesVisuServeurDonnees(TXiServeurDonnees* ATable) : FTable(ATable) {}
  // The system name; empty without table or article.
  std::string TexteServeurDonnees(uint32_t ANumero) const;

private:
  TXiServeurDonnees* FTable;
};

class TXiServeurSecondaire_Base : public TXiClientServeur<TypeServeurSecondaire> {
  QV_CLASSE(TXiServeurSecondaire_Base, TXiClientServeur_)
  explicit TXiServeurSecondaire_Base(TXiServeurDonnees* ATableServeursDonnees);
  void DeclarerReferencements() override;
  TXiServeurDonnees* TableServeursDonnees() const { return FServeursDonnees; }

protected:
  TXiServeurDonnees* FServeursDonnees;
  TIndexComparaison<TypeServeurSecondaire>* FIndexGUID;
  TIndexComparaison<TypeServeurSecondaire>* FIndexServeurGenreNom;
};

class TXiServeurSecondaire : public TXiServeurSecondaire_Base {
  QV_CLASSE(TXiServeurSecondaire, TXiServeurSecondaire_Base)
  using TXiServeurSecondaire_Base::TXiServeurSecondaire_Base;
  void InitialiserArticle(TypeServeurSecondaire& ARecord) const override;
  uint32_t NumeroServeurSecondaireDeGUID(const std::string& AGUID) const;
};

class TRequetesVisuServeurSecondaire : public TRequetesXi {
  QV_CLASSE(TRequetesVisuServeurSecondaire, TRequetesXi)
  TRequetesVisuServeurSecondaire(TXiServeurDonnees* AServeursDonnees, TXiServeurSecondaire* AServeursSecondaires)
      : FServeursDonnees(AServeursDonnees), FServeursSecondaires(AServeursSecondaires) {}

private:
  TXiServeurDonnees* FServeursDonnees;
  TXiServeurSecondaire* FServeursSecondaires;
};

class TXiUtilisateurServeurDonnees_Base : public TXiClientServeur<TypeUtilisateurServeurDonnees> {
  QV_CLASSE(TXiUtilisateurServeurDonnees_Base, TXiClientServeur_)
  explicit TXiUtilisateurServeurDonnees_Base(TXiServeurDonnees* ATableServeursDonnees);
  void DeclarerReferencements() override;

protected:
  TXiServeurDonnees* FServeursDonnees;
  TIndexComparaison<TypeUtilisateurServeurDonnees>* FIndexIdentifiant;
  TIndexComparaison<TypeUtilisateurServeurDonnees>* FIndexServeurDonnees;
};

class TXiUtilisateurServeurDonnees : public TXiUtilisateurServeurDonnees_Base {
  QV_CLASSE(TXiUtilisateurServeurDonnees, TXiUtilisateurServeurDonnees_Base)
  using TXiUtilisateurServeurDonnees_Base::TXiUtilisateurServeurDonnees_Base;
  uint32_t NumeroUtilisateurServeurDonneesDeIdentifiant(const TGUID& AIdentifiant) const;
};

class TXiModeleServeurDonnees_Base : public TXiClientServeur<TypeModeleServeurDonnees> {
  QV_CLASSE(TXiModeleServeurDonnees_Base, TXiClientServeur_)
  TXiModeleServeurDonnees_Base();

protected:
  TIndexComparaison<TypeModeleServeurDonnees>* FIndexNom;
};

class TXiModeleServeurDonnees : public TXiModeleServeurDonnees_Base {
  QV_CLASSE(TXiModeleServeurDonnees, TXiModeleServeurDonnees_Base)
  TXiModeleServeurDonnees() = default;
  uint32_t NumeroModeleServeurDonneesDeNom(const std::string& ANom) const;
};

}  // namespace qv
