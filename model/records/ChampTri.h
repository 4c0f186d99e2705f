// Sort fields: a 32-bit field of each record kept equal to the article's rank in an order
// (optionally parents before their children, siblings by a comparer), rewritten through the
// table only when the stored ranks are out of order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/ObjetInterfacable.h"
#include "model/records/CustomXi.h"

namespace qv {

using TComparateurArticles = std::function<int32_t(const void* A, const void* B)>;
// Whether an article takes part (number, record).
using TFiltreArticle = std::function<bool(uint32_t ANumero, const void* AContenu)>;

struct IChampTri : IInterface {
  QV_INTERFACE("{8D3B6E21-47A9-4C5F-B1E0-92C7D4A8F613}");
  virtual void MettreAJourOrdre() = 0;
};

class TChampTri : public TAvecInterfaces<TObjetInterfacable, IChampTri> {
public:
  TChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, TComparateurArticles AComparateur);
  void MettreAJourOrdre() override;

protected:
  TCustomXi* FXi;
  const TInfoChamp* FChamp;
  TComparateurArticles FComparateur;
  std::vector<uint32_t> FNumerosOrdonnes;

private:
  bool NumerosAJour() const;
  bool OrdreCorrect() const;
  virtual void ApresMiseAJour() {}
};

class TChampTriAvecParente : public TChampTri {
public:
  TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, int32_t AOffsetParent,
                       TComparateurArticles AComparateurFreres);
  int32_t Comparer(const void* A, const void* B);

private:
  void Chaine(const void* AContenu, std::vector<uint32_t>& AChaine) const;
  void ApresMiseAJour() override {
    FChaineA.clear();
    FChaineB.clear();
  }

  TComparateurArticles FComparateurFreres;
  int32_t FOffsetParent;
  std::vector<uint32_t> FChaineA, FChaineB;
};

TRef<IChampTri> FabriquerChampTri(TCustomXi& AXi, const std::string& AChampRang, TComparateurArticles AComparateur);
TRef<IChampTri> FabriquerChampTriAvecParente(TCustomXi& AXi, const std::string& AChampRang,
                                             const std::string& AChampParent, TComparateurArticles AComparateurFreres);
// Of the given numbers, those that exist and pass the filter, in the comparer's order (ties
// by number); ASansRepetition drops a number equal to the one before it.
std::vector<uint32_t> NumerosTriesParComparateur(const TCustomXi& AXi, TypeNumeros ANumeros,
                                                 const TComparateurArticles& AComparateur,
                                                 const TFiltreArticle& AFiltre, bool ASansRepetition);

}  // namespace qv
