// Who changed a course last, when, and by which operation. While a course service has an
// operation open on the base, the tracker of the base stamps every course written, directly
// or through a relation, an availability or a family link of the course, before the table
// stores it; and the labels of the operation kinds the course journal and exports show.
#pragma once

#include <string>

#include "core/base/ObjetInterfacable.h"
#include "core/base/vocabulary/Cours.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "model/domains/Vocabulaire.h"
#include "model/records/PublisherBaseXi.h"

namespace qv {

class TBaseXi;
class TBaseXiQV;

// The operation open on a base; its opener owns it.
class TInfoOperationCours : public TObjet {
public:
  TInfoOperationCours(TypeOperationUtilisateur AOperation, const TypeModifiant& AModifiant)
      : FOperation(AOperation), FModifiant(AModifiant) {}
  TypeOperationUtilisateur FOperation;
  TypeModifiant FModifiant;
};

// One per planning base, registered in the base under its class and owned by it.
class TGestionDerniereOperationCours : public TObjet {
public:
  // AClient: inside a client program, where stamping also needs the client's exclusive use.
  TGestionDerniereOperationCours(TBaseXiQV& ABaseXiQV, bool AClient,
                                 TRef<IConsultationEtatModeExclusif> AConsultationEtatModeExclusif);
  ~TGestionDerniereOperationCours() override;
  void AfterConstruction() override;

  // Each False must be matched by a True; stamping runs only when all are.
  void GererActivation(bool AActive);
  // The tracker of the base, nil when it has none.
  static TGestionDerniereOperationCours* DeLaBase(const TBaseXi& ABaseXi);
  // GererActivation on the base's tracker, when there is one.
  static void Activer(TBaseXi& ABaseXi, bool AActive);

  // Within an open operation, the course is written back unchanged, so that it is stamped.
  void NotifierChangementCoursIndirect(uint32_t ANumeroCours);
  TInfoOperationCours* InfoOperation() const { return FInfoOperation; }
  void SetInfoOperation(TInfoOperationCours* AInfo) { FInfoOperation = AInfo; }

private:
  bool EstActif() const;
  void SurCours(const TypeOperationXi& AOperation);
  void SurRelationCours(const TypeOperationXi& AOperation);
  void SurDisponibiliteCours(const TypeOperationXi& AOperation);
  void SurRelationFamille(const TypeOperationXi& AOperation);
  // For each article of an operation after a creation or a modification, or before a
  // deletion: the course it names (0: none), rewritten.
  template <class FCours>
  void SurIndirect(const TypeOperationXi& AOperation, FCours ACoursDe);
  template <class F>
  void PourChaqueTable(F AAction);

  TBaseXiQV& FBaseXiQV;
  TBaseXi& FBaseXi;  // the same, reachable while the base frees its objects
  bool FEstClient;
  TRef<IConsultationEtatModeExclusif> FConsultationEtatModeExclusif;
  int32_t FNbDesactivations = 0;
  TInfoOperationCours* FInfoOperation = nullptr;  // not owned
};

class TOperationUtilisateur {
public:
  TOperationUtilisateur() = delete;
  // Nil when the base has no tracker or an operation is already open: the caller then works
  // inside the outer operation and must not close it.
  static TInfoOperationCours* CreerInfoOperationCours(TBaseXi& ABaseXiQV, TypeOperationUtilisateur AOperation,
                                                      const TypeModifiant& AModifiant);
  // Opened in the name of the connected user (through the user's copy in the base).
  static TInfoOperationCours* CreerInfoOperationCoursUtilisateurConnecte(TBaseXiQV& ABaseXiQV,
                                                                        TypeOperationUtilisateur AOperation);
  // Nil does nothing; otherwise the base's open operation is cleared and the record freed.
  static void DetruireInfoOperationCours(TBaseXi& ABaseXiQV, TInfoOperationCours*& AInfoOperation);
  static std::string IntituleOperation(TypeOperationUtilisateur ATypeOperation);
  // "Ajout", "Remplacement", "Suppression", "Periode", "RemplacementEtPlacement" (exactly) by
  // resource genre; TO_OperationInconnu for anything else.
  static TypeOperationUtilisateur GetTypeOperationSelonGenreRessource(const std::string& ANomOperation,
                                                                     TypeGenreRessource AGenreRessource);
};

}  // namespace qv
