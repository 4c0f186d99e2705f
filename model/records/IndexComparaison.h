// Comparison indexes of a table: hooks that keep the numbers of its articles sorted by a
// key made of record fields (then indexing mode, then number), answer key lookups, enforce
// uniqueness when asked and follow the table's transactions through their B-tree journals.
// Also the cursors that walk an index and the table operations on its indexes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Enumeration.h"
#include "model/records/BTreeSet.h"
#include "model/records/CustomXi.h"

namespace qv {

QV_ENUMERATION(TypeModeIndexation, modeNonIndexe, modeUnique, modeNonUnique)
QV_DECLARER_EXCEPTION(EExceptionDetectionDoublon, Exception);

using TProcModeIndex_ = std::function<TypeModeIndexation(const void* AContenuArticle)>;
using TypeTableauDoublons = std::vector<std::vector<uint32_t>>;

// The indexing mode of each article: a routine, or the same mode for all (uniform).
struct TypeModeIndex {
  TProcModeIndex_ Routine;
  TypeModeIndexation Uniforme = modeNonUnique;
  TObjet* Filtre = nullptr;  // owned by the index it is given to
};

struct TAuxDeclIndex {
  static TypeModeIndex DeclIndexUnique() { return {nullptr, modeUnique, nullptr}; }
  static TypeModeIndex DeclIndexNonUnique() { return {nullptr, modeNonUnique, nullptr}; }
};
inline TypeModeIndex ProcModeIndex(bool AUnique) {
  return AUnique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique();
}

class TFiltreChampBool : public TObjet {
public:
  int32_t FOffset = 0;
  TypeModeIndexation FVals[2] = {modeNonIndexe, modeNonUnique};
  TypeModeIndexation Filtrer(const void* AContenuArticle) const {
    return FVals[static_cast<const uint8_t*>(AContenuArticle)[FOffset] ? 1 : 0];
  }
};

// The mode of an index filtered on a Boolean field ("!Champ": the articles where it is false).
TypeModeIndex FiltreChampBooleen(const TCustomXi& AXi, const std::string& AChamp, bool AUnique);

class TIndexComparaison_ : public TIndexXi {
public:
  class TListeTrieeParNumeros : public BTreeSet {
  public:
    using BTreeSet::BTreeSet;
    int32_t FCompteur = 0;

  protected:
    void NotifierChangement() override { ++FCompteur; }
  };

  TIndexComparaison_(TCustomXi* AXi, std::unique_ptr<TComparateurChamps> AComparateur, TypeModeIndex AMode);
  TIndexComparaison_(TCustomXi* AXi, std::vector<const TInfoChamp*> AChamps, TComparateurContenu_ AComparateur,
                     TObjet* AObjetPossede, TypeModeIndex AMode);
  ~TIndexComparaison_() override;

  void AffecterModeIndex(TypeModeIndex AMode);
  bool EstUnique() const { return !FModeIndex.Routine && FModeIndex.Uniforme == modeUnique; }
  bool EstUniforme() const { return !FModeIndex.Routine; }

  bool ChercherCle(const void* ACle, int32_t AN, LeafNodeRef& APosition);
  int32_t CompterCle(const void* ACle, int32_t AN, LeafNodeRef& APosition);
  int32_t NombreDeCle(const void* ACle, int32_t AN);
  std::vector<uint32_t> NumerosDeCle(const void* ACle, int32_t AN);
  std::vector<TArticleXi_*> ArticlesDeCle(const void* ACle, int32_t AN);
  uint32_t NumeroDeCle(const void* ACle, int32_t AN);
  std::vector<uint32_t> NumerosTries(TypeNumeros ANumeros, bool ASansRepetition);
  TypeTableauDoublons Doublons();
  const std::vector<const TInfoChamp*>& ChampsCles() const { return FChamps; }
  void VerifierTri();

  uint32_t NiemeNumero(int32_t ARang) override;
  int32_t Rang(uint32_t ANumero) override;
  std::vector<uint32_t> Numeros() override;
  int32_t Nombre() override;
  void PositionnerDebut(int32_t& ARang, LeafNodeRef& APosition, int32_t& ACompteur, uint32_t& ANumero) override;
  void PositionnerSuivant(int32_t& ARang, LeafNodeRef& APosition, int32_t& ACompteur, uint32_t& ANumero) override;

  bool AvantCreation(uint32_t ANumero, const void* AContenu) override;
  void ApresCreation(uint32_t ANumero) override;
  bool AvantModification(uint32_t ANumero, const void* AContenuActuel, const void* AContenuNouveau) override;
  void ApresModification(uint32_t ANumero) override;
  void AvantRetrait(TypeNumeros ANumeros) override;
  void AvantViderTable() override;
  TObjet* DebuterTransaction() override;
  void AnnulerTransaction(TObjet* AEtat) override;
  void ValiderTransaction(TObjet* AEtat) override;
  bool CorrigerRefus(void* AContenu) override;

  std::string ToString() const override {
    return FComparateurChamps ? ClassName() + " " + FComparateurChamps->ToString() : TIndexXi::ToString();
  }
  const TListeTrieeParNumeros& Liste() const { return *FListe; }
  const BTreeSet& EnAttente() const { return *FEnAttente; }
  void PlacerEnAttente();

protected:
  TypeModeIndexation Mode(const void* AContenu) const {
    return FModeIndex.Routine ? FModeIndex.Routine(AContenu) : FModeIndex.Uniforme;
  }
  const void* Contenu(uint32_t ANumero) const { return FXi->GetPtrContenuDeNumero(ANumero); }
  // Index order of a record standing for article ANumero against the article AK.
  int32_t ComparerAvec(uint32_t AK, const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero) const;
  int32_t ComparerNumeros(uint32_t A, uint32_t B) const;
  // The place of a unique-mode record; false when an article with an equal key is unique too.
  bool ChercherPlaceUnique(const void* AContenu, LeafNodeRef& APosition);

private:
  void Initialiser();

  std::unique_ptr<TListeTrieeParNumeros, TLibererObjet> FListe;
  std::vector<const TInfoChamp*> FChamps;
  TypeModeIndexation FModeNouveau = modeNonIndexe;
  uint8_t FEtatAncien = 0;
  TypeModeIndex FModeIndex;
  std::unique_ptr<TComparateurChamps> FComparateurChamps;
  int32_t FCacheRang = 0;
  LeafNodeRef FCachePosition;
  uint32_t FCacheNumero = 0;
  int32_t FCacheCompteur = -1;
  LeafNodeRef FPositionInsertion;
  uint32_t FNumeroInsertion = 0;
  int32_t FCompteurInsertion = -1;
  int32_t FRangAncien = 0, FRangNouveau = 0;
  bool FApresDerniere = false;
  std::unique_ptr<BTreeSet, TLibererObjet> FEnAttente;
};

class TIndexComparaisonInterne_ : public TIndexComparaison_ {
public:
  using TIndexComparaison_::TIndexComparaison_;
  std::string ToString() const override { return "IndexReferencement : " + TIndexComparaison_::ToString(); }
};

// The index of a record type T, looked up with key records of type T.
template <class T>
class TIndexComparaison : public TIndexComparaison_ {
public:
  using TIndexComparaison_::TIndexComparaison_;
  std::vector<uint32_t> NumerosDeCle(const T& ACle, int32_t AN = 0) { return TIndexComparaison_::NumerosDeCle(&ACle, AN); }
  uint32_t NumeroDeCle(const T& ACle, int32_t AN = 0) { return TIndexComparaison_::NumeroDeCle(&ACle, AN); }
  int32_t NombreDeCle(const T& ACle, int32_t AN = 0) { return TIndexComparaison_::NombreDeCle(&ACle, AN); }
  // The first matching article's record is copied into the key.
  uint32_t NumeroEtArticleDeCle(T& ACle, int32_t AN = 0) {
    const uint32_t L = TIndexComparaison_::NumeroDeCle(&ACle, AN);
    if (L != 0) ACle = *static_cast<const T*>(ContenuArticle(FXi->ArticleDeNumero(L, mlException)));
    return L;
  }
};

// Operations of a table on its indexes.
void DesactiverUnicite(TIndexComparaison_& AIndex);
void ActiverUnicite(TIndexComparaison_& AIndex, const std::function<void(const TypeTableauDoublons&)>& AGestionnaire);
std::vector<TIndexComparaison_*> IndexUniques(const TCustomXi& AXi);
TIndexComparaison_* ChercherIndexSurChamps(const TCustomXi& AXi, const std::vector<const TInfoChamp*>& AChamps);
TIndexComparaisonInterne_* CreerIndexReferencement(TCustomXi& AXi, std::unique_ptr<TComparateurChamps> AComparateur);

// A walk along an index.
struct TypeParcoursIndex {
  uint8_t Etat = 2;  // 0 positioned, 1 walking, 2 finished
  LeafNodeRef Position;
  int32_t Compteur = 0;
  int32_t Rang = 0;
  uint32_t Numero = 0;
  TIndexXi* Index = nullptr;
  TCustomXi* Xi = nullptr;
};
void ParcoursIndexComplet(TypeParcoursIndex& AParcours, TIndexXi& AIndex);
bool ParcoursIndexSurCle(TypeParcoursIndex& AParcours, TIndexComparaison_& AIndex, const void* ACle, int32_t AN);
bool ParcoursIndexSuivant(TypeParcoursIndex& AParcours);
bool ParcoursIndexSuivantArticle(TypeParcoursIndex& AParcours, void* AContenu);
void ParcoursIndexFin(TypeParcoursIndex& AParcours);

}  // namespace qv
