// A small planning base for the tests of the base of tables: three tables (pupils, groups
// that point at a room, rooms), two parameter sets, and a recorder of what the base tells.
#pragma once

#include <string>
#include <vector>

#include "core/serialisation/Enregistrement.h"
#include "model/records/BaseXi.h"
#include "model/records/TransactionBaseMemoire.h"

namespace qv {
namespace essai_base {
struct TypeEleve {
  uint32_t Ident = 0;
  int32_t Age = 0;
};
QV_ENREGISTREMENT(TypeEleve, Ident, Age)
struct TypeGroupe {
  uint32_t Ident = 0;
  uint32_t Salle = 0;
};
QV_ENREGISTREMENT(TypeGroupe, Ident, Salle)
struct TypeSalle {
  uint32_t Ident = 0;
  int32_t Places = 0;
};
QV_ENREGISTREMENT(TypeSalle, Ident, Places)
}  // namespace essai_base

class TTableEleves : public TXiClientServeur<essai_base::TypeEleve> {
  QV_CLASSE(TTableEleves, TXiClientServeur_)
};
class TTableSalles : public TXiClientServeur<essai_base::TypeSalle> {
  QV_CLASSE(TTableSalles, TXiClientServeur_)
};
// An intermediate class that no table is registered under.
class TTableGroupesAbstraite : public TXiClientServeur<essai_base::TypeGroupe> {
  QV_CLASSE(TTableGroupesAbstraite, TXiClientServeur_)
};
class TTableGroupes : public TTableGroupesAbstraite {
  QV_CLASSE(TTableGroupes, TTableGroupesAbstraite)
  TTableSalles* FSalles = nullptr;
  void DeclarerReferencements() override { DeclarerReferencement("Salle", FSalles, true); }
};

// Operation 1 sets "ADuree", operation 2 sets "ALibelle".
class TParametresGrille : public TParametresBase {
  QV_CLASSE(TParametresGrille, TParametresBase)
  int32_t Duree() const { return FDuree; }
  const std::string& Libelle() const { return FLibelle; }
  void SetDuree(int32_t AValeur) {
    Changer(FDuree, AValeur, 1, [](int32_t V) { return CreerParametreInteger(V, "ADuree"); });
  }
  void SetLibelle(const std::string& AValeur) {
    Changer(FLibelle, AValeur, 2, [](const std::string& V) { return CreerParametreString(V, "ALibelle"); });
  }
  void Serialiser(IFormatter& AFormateur) override {
    AFormateur.EcrireInteger(FDuree);
    AFormateur.EcrireString(FLibelle);
  }
  void Deserialiser(IFormatter& AFormateur) override {
    FDuree = AFormateur.LireInteger();
    FLibelle = AFormateur.LireString();
  }
  void AppliquerModification(int32_t AOperation, const TDictionnaireParametres& AParametres) override {
    if (AOperation == 1) SetDuree(AParametres.GetInteger("ADuree"));
    if (AOperation == 2) SetLibelle(AParametres.GetString("ALibelle"));
  }

private:
  int32_t FDuree = 55;
  std::string FLibelle = "grille";
};

class TParametresMotDePasse : public TParametresBase {
  QV_CLASSE(TParametresMotDePasse, TParametresBase)
  int32_t TailleMin() const { return FTailleMin; }
  void SetTailleMin(int32_t AValeur) {
    Changer(FTailleMin, AValeur, 1, [](int32_t V) { return CreerParametreInteger(V, "ATailleMinMotDePasse"); });
  }
  void Serialiser(IFormatter& AFormateur) override { AFormateur.EcrireInteger(FTailleMin); }
  void Deserialiser(IFormatter& AFormateur) override { FTailleMin = AFormateur.LireInteger(); }
  void AppliquerModification(int32_t AOperation, const TDictionnaireParametres& AParametres) override {
    if (AOperation == 1) SetTailleMin(AParametres.GetInteger("ATailleMinMotDePasse"));
  }

private:
  int32_t FTailleMin = 6;
};

class TBaseEssai : public TBaseXi {
  QV_CLASSE(TBaseEssai, TBaseXi)
  explicit TBaseEssai(int32_t AValeur = 0) : TBaseXi(AValeur) {}
  TTableEleves* FEleves = nullptr;
  TTableGroupes* FGroupes = nullptr;
  TTableSalles* FSalles = nullptr;
  TParametresGrille* FGrille = nullptr;
  TParametresMotDePasse* FMotDePasse = nullptr;
  std::vector<TClassXiCS> FAnnexes;

  void CreerParametres() override {
    EnregistrerParametres(FGrille = Creer<TParametresGrille>());
    EnregistrerParametres(FMotDePasse = Creer<TParametresMotDePasse>());
  }
  void CreerTables() override {
    EnregistrerTable(FEleves = Creer<TTableEleves>());
    EnregistrerTable(FGroupes = Creer<TTableGroupes>());
    EnregistrerTable(FSalles = Creer<TTableSalles>());
    FGroupes->FSalles = FSalles;
  }
  std::vector<TClassXiCS> ClassesTablesAnnexes() override { return FAnnexes; }
};

// A base with its in-memory transaction object.
inline std::unique_ptr<TBaseEssai, TLibererObjet> CreerBaseEssai() {
  std::unique_ptr<TBaseEssai, TLibererObjet> L(Creer<TBaseEssai>());
  TSetupBaseXi::AffecterTransactionBase(*L, InterfaceDe<IBaseTrans>(Creer<TBaseTransMemoire>(L.get())));
  return L;
}

// What a base tells: table operations and transaction events, as short texts.
struct TEcouteBase {
  std::vector<std::string> FRecu;
  void SurOperation(const TypeOperationXi& AOperation) {
    std::string L = NomGenreOperation(AOperation.Genre);
    for (uint32_t N : AOperation.Numeros) L += " " + std::to_string(N);
    FRecu.push_back(L);
  }
  void SurTransaction(ITransactionBase* ATrans, TypeEvenementTransaction AEvenement) {
    static const char* const LNoms[] = {"debut", "commit", "rollback"};
    FRecu.push_back(std::string(LNoms[AEvenement]) + " " + std::to_string(ATrans->Niveau()));
  }
  void SurParametre(TPublisher&, TypeCheminEvenement AChemin, void*) {
    std::string L;
    for (const std::string& S : AChemin) L += (L.empty() ? "" : "/") + S;
    FRecu.push_back(L);
  }
  TypeCallbackNotificationXi Operation() { return TypeCallbackNotificationXi::De<&TEcouteBase::SurOperation>(this); }
  TEvenementTransaction Transaction() { return TEvenementTransaction::De<&TEcouteBase::SurTransaction>(this); }
  TypeCallbackNotification Parametre() { return TypeCallbackNotification::De<&TEcouteBase::SurParametre>(this); }
};

}  // namespace qv
