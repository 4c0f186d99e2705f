// Course typologies (lecture, tutorial, practical work…), with a name and a display colour.
// The built-in typology "Aucun" stands for a course without typology: it is listed apart and
// may never be deleted, even once renamed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/Type_Couleur.h"
#include "core/base/EnsembleTrie.h"

namespace qv {

struct TypeTypologieCours {
  uint32_t Ident = 0;
  uint32_t Couleur = 0;
  std::string Nom;
  uint32_t Proprietaire = 0;
  friend bool operator==(const TypeTypologieCours&, const TypeTypologieCours&) = default;
};
QV_ENREGISTREMENT(TypeTypologieCours, Ident, Couleur, Nom, Proprietaire)
QV_TABLE_QV_EXTERNE(qv::TypeTypologieCours)

// The name of the built-in typology, as stored and as displayed.
inline constexpr const char* KNomTypologieAucune = "Aucun";

class TXiTypologieCours_Base : public TXiTableQV<TypeTypologieCours> {
  QV_CLASSE(TXiTypologieCours_Base, TXiClientServeur_)
  explicit TXiTypologieCours_Base(TXiCopieUtilisateur* AUtilisateurs);

  TXiCopieUtilisateur* Utilisateurs() const { return FUtilisateurs; }
  uint32_t TypologieDeNom(const std::string& ANom) const { return NumeroPar(1, 0, &TypeTypologieCours::Nom, ANom); }
  std::vector<uint32_t> TypologiesDuProprietaire(uint32_t AProprietaire) const {
    return ListePar(2, 1, &TypeTypologieCours::Proprietaire, AProprietaire);
  }

private:
  TXiCopieUtilisateur* FUtilisateurs;
};

class TXiTypologieCours : public TXiTypologieCours_Base {
  QV_CLASSE(TXiTypologieCours, TXiTypologieCours_Base)
  explicit TXiTypologieCours(TXiCopieUtilisateur* AUtilisateurs) : TXiTypologieCours_Base(AUtilisateurs) {}

  // The built-in articles declared by the initial articles.
  TypeEnsemble<uint32_t> FArticlesInitiaux;
  // The number of "Aucun", kept from the initial articles on; 0 until then.
  uint32_t FNumeroTypologieAucune = 0;

  void Vider() override;
  void InitialiserArticle(TypeTypologieCours& ARecord) const override;

  // True when the number was not declared yet.
  bool DeclarerArticleInitial(uint32_t ANumero) { return FArticlesInitiaux.Add(ANumero); }
  // An existing typology named exactly "Aucun".
  bool EstTypologieAucune(uint32_t ANumero) const;
  static std::string NomTypologieAucune() { return KNomTypologieAucune; }
  static uint32_t CouleurTypologieAucune() { return CouleurFaceBouton; }
  // Every typology in name order but the built-in one.
  std::vector<uint32_t> TypologiesHorsAucune() const;
  using TActionSuppression = std::function<bool(uint32_t ANumero, TXiTypologieCours& ATable)>;
  // False, without calling the action, for "Aucun" or the kept built-in number; else the
  // action's answer.
  bool SupprimerTypologie(uint32_t ANumero, const TActionSuppression& AAction);
};

}  // namespace qv
