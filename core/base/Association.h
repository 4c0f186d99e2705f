// Associations: heap objects mapping keys to values in key order (and, on request, in
// value order), where a default value stands for "no association" and the values may be
// owned, released when their pair goes. Keys are unique.
#pragma once

#include <algorithm>
#include <vector>
#include <string>

#include "core/base/Mapping.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

template <class K, class V>
class TAssociationBase : public TObjetInterfacable {
public:
  TAssociationBase(V ADefaut, bool AProprietaire, bool AAvecLookupInverse)
      : TObjetInterfacable(false),
        FDefaut(ADefaut),
        FProprietaire(AProprietaire),
        FIndexe(&ComparaisonFixe<K>, AAvecLookupInverse ? &ComparaisonFixe<V> : nullptr, 20, ADefaut) {}

  // The default value removes the pair of ACle; another value adds or replaces it (the
  // replaced value is not released).
  void SetValeur(const K& ACle, const V& AValeur) {
    int32_t P;
    const bool LPresente = FIndexe.FindKey(ACle, P);
    if (EstDefaut(AValeur)) {
      if (LPresente) Supprimer(P);
      return;
    }
    if (!LPresente)
      FIndexe.Inserer(P, ACle, AValeur, false);
    else if (ComparaisonFixe(FIndexe.Paire(P, false).Value, AValeur) != 0)
      FIndexe.ChangerValeur(P, AValeur, false);
  }
  V GetValeur(const K& ACle) const {
    int32_t P;
    return FIndexe.FindKey(ACle, P) ? FIndexe.Paire(P, false).Value : FDefaut;
  }
  bool ContientCle(const K& ACle) const {
    int32_t P;
    return FIndexe.FindKey(ACle, P);
  }
  int32_t NbCles() const { return FIndexe.Count(); }
  const V& Defaut() const { return FDefaut; }

  // Releases every owned value once, even when several keys hold it.
  void Vider() {
    std::vector<V> LValeurs;
    if (FProprietaire) {
      for (int32_t I = 0; I < FIndexe.Count(); ++I)
        if (!EstDefaut(FIndexe.Paire(I, false).Value)) LValeurs.push_back(FIndexe.Paire(I, false).Value);
      const auto LAvant = [](const V& A, const V& B) { return ComparaisonFixe(A, B) < 0; };
      std::sort(LValeurs.begin(), LValeurs.end(), LAvant);
      LValeurs.erase(std::unique(LValeurs.begin(), LValeurs.end(), [](const V& A, const V& B) { return ComparaisonFixe(A, B) == 0; }),
                     LValeurs.end());
    }
    FIndexe.Clear();
    FCurseurCouples = -1;
    FCurseurValeurs = -1;
    for (V& LValeur : LValeurs) LibererValeur(LValeur);
  }

  bool PremierCouple(K& ACle, V& AValeur) {
    FCurseurCouples = -1;
    return CoupleSuivant(ACle, AValeur);
  }
  bool CoupleSuivant(K& ACle, V& AValeur) {
    if (++FCurseurCouples >= FIndexe.Count()) {
      FCurseurCouples = -1;
      return false;
    }
    ACle = FIndexe.Paire(FCurseurCouples, false).Key;
    AValeur = FIndexe.Paire(FCurseurCouples, false).Value;
    return true;
  }
  bool PremiereCle(K& ACle) {
    V LValeur;
    return PremierCouple(ACle, LValeur);
  }
  bool CleSuivante(K& ACle) {
    V LValeur;
    return CoupleSuivant(ACle, LValeur);
  }
  // Distinct values in value order; needs the value lookup (False without it).
  bool PremiereValeur(V& AValeur) {
    FCurseurValeurs = -1;
    return ValeurSuivante(AValeur);
  }
  bool ValeurSuivante(V& AValeur) {
    if (!FIndexe.AvecLookupInverse()) return false;
    const bool LPremiere = FCurseurValeurs < 0;
    while (++FCurseurValeurs < FIndexe.Count()) {
      const V& LValeur = FIndexe.Paire(FCurseurValeurs, true).Value;
      if (LPremiere || ComparaisonFixe(LValeur, FIndexe.Paire(FCurseurValeurs - 1, true).Value) != 0) {
        AValeur = LValeur;
        return true;
      }
    }
    FCurseurValeurs = -1;
    return false;
  }

  void BeforeDestruction() override {
    Vider();
    TObjetInterfacable::BeforeDestruction();
  }

protected:
  virtual void LibererValeur(V& AValeur) { IgnorerValeur(AValeur); }

private:
  static void IgnorerValeur(const V&) {}
  bool EstDefaut(const V& AValeur) const { return ComparaisonFixe(AValeur, FDefaut) == 0; }
  // An owned value is released unless another pair still holds it.
  void Supprimer(int32_t APosCle) {
    V LValeur = FIndexe.Supprimer(APosCle, false);
    if (!FProprietaire || EstDefaut(LValeur) || EncoreTenue(LValeur)) return;
    LibererValeur(LValeur);
  }
  bool EncoreTenue(const V& AValeur) const {
    int32_t P;
    if (FIndexe.AvecLookupInverse()) return FIndexe.HasValue(AValeur, P);
    for (int32_t I = 0; I < FIndexe.Count(); ++I)
      if (ComparaisonFixe(FIndexe.Paire(I, false).Value, AValeur) == 0) return true;
    return false;
  }

  V FDefaut;
  bool FProprietaire;
  conteneurs::TMappingIndexe<K, V> FIndexe;
  int32_t FCurseurCouples = -1;
  int32_t FCurseurValeurs = -1;
};

using TAssociationCardinalObjet_BASE = TAssociationBase<uint32_t, TObjet*>;
using TAssociationStringObject_BASE = TAssociationBase<std::string, TObjet*>;
using TAssociationStringDouble_BASE = TAssociationBase<std::string, double>;
using TAssociationStringCardinal_BASE = TAssociationBase<std::string, uint32_t>;

// Objects as values: the owner frees them with their last pair.
template <class K>
class TAssociationObjet : public TAssociationBase<K, TObjet*> {
public:
  TAssociationObjet(bool AProprietaire, bool AAvecLookupInverse) : TAssociationBase<K, TObjet*>(nullptr, AProprietaire, AAvecLookupInverse) {}

protected:
  void LibererValeur(TObjet*& AValeur) override { TObjet::Liberer(std::exchange(AValeur, nullptr)); }
};

class TAssociationCardinalObjet : public TAssociationObjet<uint32_t> {
public:
  using TAssociationObjet::TAssociationObjet;
};

class TAssociationStringObject : public TAssociationObjet<std::string> {
public:
  using TAssociationObjet::TAssociationObjet;
};

class TAssociationStringDouble : public TAssociationStringDouble_BASE {
public:
  TAssociationStringDouble(double ADefaut, bool AAvecLookupInverse) : TAssociationBase(ADefaut, false, AAvecLookupInverse) {}
};

class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
public:
  explicit TAssociationStringCardinal(uint32_t ADefaut = 0, bool AAvecLookupInverse = false)
      : TAssociationBase(ADefaut, false, AAvecLookupInverse) {}
};

}  // namespace qv
