// Teachers' authorisation profiles: the rights of the desktop client and of the web space,
// section by section. At most one predefined profile, which the services may neither
// modify nor delete; the others are users' own.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/AutorisationProfesseur.h"
#include "core/base/vocabulary/Http.h"

namespace qv {

struct TypeAutorisationProfesseur {
  uint32_t Ident = 0;
  TypeOrigineCreationAutorisationProfesseur OrigineCreation = OCAPr_Utilisateur;
  std::string Libelle;
  TypeModeAutorisationProfesseur Autorisations{};
  friend bool operator==(const TypeAutorisationProfesseur&, const TypeAutorisationProfesseur&) = default;
};
QV_ENREGISTREMENT(TypeAutorisationProfesseur, Ident, OrigineCreation, Libelle, Autorisations)
QV_TABLE_QV_EXTERNE(qv::TypeAutorisationProfesseur)

class TXiAutorisationProfesseur_Base : public TXiTableQV<TypeAutorisationProfesseur> {
  QV_CLASSE(TXiAutorisationProfesseur_Base, TXiClientServeur_)
  TXiAutorisationProfesseur_Base();
  // Whether a record enters index 2.
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeAutorisationProfesseur& ARecord) const = 0;
};

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
  QV_CLASSE(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)
  TXiAutorisationProfesseur();
  // Only the predefined profile is indexed, unique among its kind.
  TypeModeIndexation ModeIndexOrigineCreation(const TypeAutorisationProfesseur& ARecord) const override;
  void InitialiserArticle(TypeAutorisationProfesseur& ARecord) const override;
  bool PeutModifierArticle(uint32_t ANumero) override { return EstProfilUtilisateur(ANumero); }
  bool PeutSupprimerArticle(uint32_t ANumero) override { return EstProfilUtilisateur(ANumero); }

  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeAutorisationProfesseur::Libelle, ALibelle);
  }
  uint32_t NumeroParOrigineCreation(TypeOrigineCreationAutorisationProfesseur AOrigine) const;
  uint32_t AutorisationGenerale() const { return NumeroParOrigineCreation(OCAPr_Pre_Profil1); }
  std::string LibelleAutorisationProfesseur(uint32_t ANumero) const {
    return ChampDe(ANumero, &TypeAutorisationProfesseur::Libelle);
  }

private:
  bool EstProfilUtilisateur(uint32_t ANumero) const;
};

}  // namespace qv
