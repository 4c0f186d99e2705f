// Subjects: what courses, services, quizzes and curriculum entries teach. A label and a
// code name one subject; a new subject belongs to the user who creates it and is published
// in every web space.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Http.h"

namespace qv {

class TXiCopieUtilisateur;

struct TypeMatiere {
  uint32_t Ident = 0;
  std::string CodeMatiere;
  std::string Identifiant;
  std::string Libelle;
  std::string Name;
  std::string NomComplet;
  uint32_t CoeffCCCA = 0;
  TypeDureeEnPlace MaxHeuresJour = 0;
  TypeDureeEnPlace MaxHeuresHebdo = 0;
  TColor CouleurMatiere = 0;
  TypeEnsembleEspacePublie EspacePublie;
  bool NonImprimable = false;
  uint32_t Proprietaire = 0;
  friend bool operator==(const TypeMatiere&, const TypeMatiere&) = default;
};
QV_ENREGISTREMENT(TypeMatiere, Ident, CodeMatiere, Identifiant, Libelle, Name, NomComplet, CoeffCCCA, MaxHeuresJour,
                  MaxHeuresHebdo, CouleurMatiere, EspacePublie, NonImprimable, Proprietaire)
QV_TABLE_QV_EXTERNE(qv::TypeMatiere)

class TXiMatiere_Base : public TXiTableQV<TypeMatiere> {
  QV_CLASSE(TXiMatiere_Base, TXiClientServeur_)
  // The user-copy table may be nil: new subjects then have no owner.
  explicit TXiMatiere_Base(TXiCopieUtilisateur* ACopiesUtilisateur);
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }

private:
  TXiCopieUtilisateur* FCopiesUtilisateur;
};

class TXiMatiere : public TXiMatiere_Base {
  QV_CLASSE(TXiMatiere, TXiMatiere_Base)
  using TXiMatiere_Base::TXiMatiere_Base;
  using TPredicatSuppression = std::function<bool(uint32_t ANumero, TXiMatiere& AMatieres)>;

  void InitialiserArticle(TypeMatiere& ARecord) const override;
  // Modifying a subject is allowed exactly when deleting it is.
  bool PeutModifierArticle(uint32_t ANumero) override { return PeutSupprimerArticle(ANumero); }

  uint32_t NumeroParLibelleEtCode(const std::string& ALibelle, const std::string& ACodeMatiere) const;
  // Among subjects of that label, the one whose code comes first.
  uint32_t NumeroParLibelle(const std::string& ALibelle) const;
  std::vector<uint32_t> ListeParProprietaire(uint32_t AProprietaire) const;
  std::string LibelleMatiere(uint32_t ANumero) const { return ChampDe(ANumero, &TypeMatiere::Libelle); }
  std::string CodeMatiere(uint32_t ANumero) const { return ChampDe(ANumero, &TypeMatiere::CodeMatiere); }
  std::string NameMatiere(uint32_t ANumero) const { return ChampDe(ANumero, &TypeMatiere::Name); }
  TypeEnsembleEspacePublie EspacePublieMatiere(uint32_t ANumero) const { return ChampDe(ANumero, &TypeMatiere::EspacePublie); }
  // The caller's conditions of deletion, answered as they are.
  bool PeutSupprimerSelon(uint32_t ANumero, const TPredicatSuppression& APredicat) { return APredicat(ANumero, *this); }
};

}  // namespace qv
