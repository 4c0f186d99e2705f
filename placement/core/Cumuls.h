// Per-place cumulations for threshold rules: what every cousin brings to a place, week by
// week, and on which weeks the total goes beyond a threshold and by how much. Counters add
// as integers, OR as bit flags, or as two 16-bit halves side by side; each cumulation may
// keep the contributions that built it so that a diagnostic can name the cousins.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/serialisation/AllocateurParBloc.h"
#include "model/domains/Domaine.h"
#include "placement/core/Grille.h"

namespace qv {

class TCousinage;

QV_ENUMERATION(TypeAdditiviteContrib, cAdditiviteInteger, cAdditiviteBitmask, cAdditiviteDoubleSmall);

// One contribution as it was given.
struct TDetailCumul {
  TDetailCumul* FDetailSuivant;
  TCousinage* Cousinage;
  TypeDomaine Domaine;
  int32_t Contrib;

  // Visits a chain: false, and ADetail none, when there is no next detail.
  static bool AvancerDetail(const TDetailCumul*& ADetail) {
    ADetail = ADetail ? ADetail->FDetailSuivant : nullptr;
    return ADetail != nullptr;
  }
};

class TCumul {
public:
  TDetailCumul* RefPremierDetail = nullptr;
  TypeAdditiviteContrib Additivite = cAdditiviteInteger;
  int32_t CumulMax = 0;
  TypeDomaine Domaine;
  TypeIntegerParCycle CumulParCycle = {};  // subscript c − 1 for cycle c
  int32_t NbElems = 0;

  TCumul() = default;
  explicit TCumul(TypeAdditiviteContrib AAdditivite) : Additivite(AAdditivite) {}

  // The detail chain is kept.
  void Clear();
  void AjouterDetail(TDetailCumul* ADetail) {
    if (!ADetail) return;
    ADetail->FDetailSuivant = RefPremierDetail;
    RefPremierDetail = ADetail;
  }
  void Additionner(const TypeDomaine& ADomaine, int32_t AContribution);
  // Nothing in bitmask mode.
  void AdditionnerParCycle(const TypeIntegerParCycle& ACumul, const TypeDomaine& ADomaine);
  void AssignSaufDetails(const TCumul& AModele);
  int32_t Compteur(int ACycle) const { return CumulParCycle[ACycle - 1]; }

  TypeDomaine DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const;
  // Excess per cycle (subscript c − 1), zero where nothing goes beyond.
  void DepassementsSeuil(int32_t ASeuil, const TypeDomaine& ADomaine, TypeIntegerParCycle& AResultat) const;

private:
  void AjouterAuCycle(int ACycle, int32_t AContribution);
};

class TCumuls {
public:
  TCumuls(int32_t ATaille, TypeAdditiviteContrib AAdditivite, bool AAvecDetails = true);
  TCumuls(const TCumuls&) = delete;
  TCumuls& operator=(const TCumuls&) = delete;
  virtual ~TCumuls() = default;

  TCumul* GetCumul(int32_t AIndice) const {
    return AIndice >= 0 && AIndice < static_cast<int32_t>(FCumuls.size()) ? FCumuls[static_cast<size_t>(AIndice)] : nullptr;
  }
  // Nil for a slot outside the set.
  TCumul* GetOrCreateCumul(int32_t AIndice);
  // The slot is made, and the detail kept, even for a contribution that changes nothing.
  void AdditionnerCumul(int32_t AIndice, TCousinage* ACousinage, const TypeDomaine& ADomaine, int32_t AContribution);
  bool EstVide() const { return FEstVide; }
  bool AvecDetails() const { return FAvecDetails; }
  TypeAdditiviteContrib Additivite() const { return FAdditivite; }

private:
  TypeAdditiviteContrib FAdditivite;
  bool FAvecDetails;
  TAllocateurRawObjects<TCumul> FAllocateurCumul;
  TAllocateurRawObjects<TDetailCumul> FAllocateurDetails;
  std::vector<TCumul*> FCumuls;
  bool FEstVide = true;
};

// Slot i is place number i of the grid; AAvecDetails false makes the set without details.
class TCumulParPlace : public TCumuls {
public:
  TCumulParPlace(const TypeGrille& AGrille, TypeAdditiviteContrib AAdditivite, bool AAvecDetails = true)
      : TCumuls(AGrille.NbCases(), AAdditivite, AAvecDetails), FGrille(AGrille) {}

  using TCumuls::GetCumul;
  TCumul* GetCumul(const TypeCoordGrille& ACoord) const {
    int32_t I;
    return FGrille._Lineariser(ACoord, I) ? TCumuls::GetCumul(I) : nullptr;
  }
  using TCumuls::AdditionnerCumul;
  void AdditionnerCumul(const TypeCoordGrille& ACoord, TCousinage* ACousinage, const TypeDomaine& ADomaine,
                        int32_t AContribution) {
    int32_t I;
    if (FGrille._Lineariser(ACoord, I)) TCumuls::AdditionnerCumul(I, ACousinage, ADomaine, AContribution);
  }
  const TypeGrille& Grille() const { return FGrille; }

private:
  TypeGrille FGrille;
};

}  // namespace qv
