// The hooks of a table: objects told of every insertion, modification and deletion, any
// of which may refuse the change, and the contract of the indexes (hooks that keep a view
// of the table's articles in some order and walk it with cursors).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/base/ObjetInterfacable.h"
#include "model/records/BTreeNode.h"

namespace qv {

class TCustomXi;

using TypeNumeros = std::span<const uint32_t>;

class THookXi : public TObjetInterfacable {
public:
  explicit THookXi(TCustomXi* AXi) : TObjetInterfacable(false), FXi(AXi) {}

  virtual bool AvantCreation(uint32_t ANumero, const void* AContenu);
  virtual void ApresCreation(uint32_t ANumero);
  virtual bool AvantModification(uint32_t ANumero, const void* AContenuActuel, const void* AContenuNouveau);
  virtual void ApresModification(uint32_t ANumero);
  virtual bool AvantSuppression(TypeNumeros ANumeros);
  virtual void AvantRetrait(TypeNumeros ANumeros);
  virtual void ApresSuppression(TypeNumeros ANumeros);
  virtual void AvantViderTable();
  // The state object the table keeps for the level (may be nil) and hands back at its end;
  // the table frees it afterwards.
  virtual TObjet* DebuterTransaction() = 0;
  virtual void AnnulerTransaction(TObjet* AEtat) = 0;
  virtual void ValiderTransaction(TObjet* AEtat) = 0;
  // After this hook refused a record being read back: may amend it; true asks for a retry.
  virtual bool CorrigerRefus(void* AContenu);

  TCustomXi* Xi() const { return FXi; }

protected:
  TCustomXi* FXi;
};

// Compares two records on their first ALevel key fields (all when 0).
using TComparateurContenu_ = std::function<int32_t(const void* A, const void* B, int32_t ALevel)>;

class TIndexXi : public THookXi {
public:
  TIndexXi(TCustomXi* AXi, TComparateurContenu_ AComparateur, TObjet* AObjetPossede)
      : THookXi(AXi), FComparateur(std::move(AComparateur)), FObjetPossede(AObjetPossede) {}
  ~TIndexXi() override;

  TObjet* DebuterTransaction() override { return nullptr; }
  virtual std::string ToString() const;

  virtual void PositionnerDebut(int32_t& ARang, LeafNodeRef& APosition, int32_t& ACompteur, uint32_t& ANumero) = 0;
  virtual void PositionnerSuivant(int32_t& ARang, LeafNodeRef& APosition, int32_t& ACompteur, uint32_t& ANumero) = 0;
  virtual uint32_t NiemeNumero(int32_t ARang) = 0;
  virtual int32_t Rang(uint32_t ANumero) = 0;
  virtual std::vector<uint32_t> Numeros() = 0;
  virtual int32_t Nombre() = 0;

  const TComparateurContenu_& Comparateur() const { return FComparateur; }

protected:
  TComparateurContenu_ FComparateur;
  TObjet* FObjetPossede;
};

// The number order (creation order) every table owns; it reads the table's free numbers.
class TIndexCreation_ : public TIndexXi {
public:
  explicit TIndexCreation_(TCustomXi* AXi);

  void AnnulerTransaction(TObjet*) override {}
  void ValiderTransaction(TObjet*) override {}
  void PositionnerDebut(int32_t& ARang, LeafNodeRef& APosition, int32_t& ACompteur, uint32_t& ANumero) override;
  void PositionnerSuivant(int32_t& ARang, LeafNodeRef& APosition, int32_t& ACompteur, uint32_t& ANumero) override;
  uint32_t NiemeNumero(int32_t ARang) override;
  int32_t Rang(uint32_t ANumero) override;
  std::vector<uint32_t> Numeros() override;
  int32_t Nombre() override;
};

}  // namespace qv
