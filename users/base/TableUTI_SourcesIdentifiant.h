// Two small tables that hang off the users: the identifier under which an outside identity
// source (CAS, LDAP, WS-Federation, SAML, a hosted base) knows a user, and the workstations,
// applications and browsers a user has already connected from and confirmed.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Fichiers.h"
#include "core/base/vocabulary/Administration.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/crypto/SecurisationCompte.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {


struct TypeIdSourceIdentifiant {
  uint32_t Ident = 0;
  uint32_t NumeroUtilisateur = 0;
  TypeSrcIdentifiant SourceIdentifiant = SI_WsFed;
  TypeLoginChiffre Identifiant;
};
QV_ENREGISTREMENT(TypeIdSourceIdentifiant, Ident, NumeroUtilisateur, SourceIdentifiant, Identifiant)

struct TypeSourceConnexionConnue {
  uint32_t Ident = 0;
  uint32_t NumeroUtilisateur = 0;
  TypeGenreSourceConnexion Genre = GSC_ClientLourd;
  TypeChaineChiffree IdentifiantSysteme;
  TypeChaineChiffree LibelleSysteme;
  TypeChaineChiffree LibelleSaisi;
  TDateTime DatePremiereConnexion = 0;
  TDateTime DateDerniereConnexion = 0;
};
QV_ENREGISTREMENT(TypeSourceConnexionConnue, Ident, NumeroUtilisateur, Genre, IdentifiantSysteme, LibelleSysteme,
                  LibelleSaisi, DatePremiereConnexion, DateDerniereConnexion)

extern template class TXiClientServeur<TypeIdSourceIdentifiant>;
extern template class TXiClientServeur<TypeSourceConnexionConnue>;

class TXiUtilisateur;

class TXiIdSourceIdentifiant_Base : public TXiClientServeur<TypeIdSourceIdentifiant> {
  QV_CLASSE(TXiIdSourceIdentifiant_Base, TXiClientServeur_)
  explicit TXiIdSourceIdentifiant_Base(TXiUtilisateur* ATableUtilisateurs);
  void DeclarerReferencements() override;

protected:
  TXiUtilisateur* FUtilisateurs;
  TIndexComparaison<TypeIdSourceIdentifiant>* FIndexSourceIdentifiant;
  TIndexComparaison<TypeIdSourceIdentifiant>* FIndexUtilisateurSource;
};

class TXiIdSourceIdentifiant : public TXiIdSourceIdentifiant_Base {
  QV_CLASSE(TXiIdSourceIdentifiant, TXiIdSourceIdentifiant_Base)
  using TXiIdSourceIdentifiant_Base::TXiIdSourceIdentifiant_Base;
  // The identifier compares ignoring case and accents.
  uint32_t NumeroParSourceEtIdentifiant(TypeSrcIdentifiant ASource, const TypeLoginChiffre& AIdentifiant) const;
  uint32_t UtilisateurParSourceEtIdentifiant(TypeSrcIdentifiant ASource, const TypeLoginChiffre& AIdentifiant) const;
  uint32_t NumeroParSourceEtGenre(uint32_t ANumeroUtilisateur, TypeSrcIdentifiant ASource) const;
  // An empty login when the user has no identifier at that source.
  TypeLoginChiffre IdentifiantDeUtilisateur(uint32_t ANumeroUtilisateur, TypeSrcIdentifiant ASource) const;
};

class TXiSourceConnexionConnue_Base : public TXiClientServeur<TypeSourceConnexionConnue> {
  QV_CLASSE(TXiSourceConnexionConnue_Base, TXiClientServeur_)
  explicit TXiSourceConnexionConnue_Base(TXiUtilisateur* ATableUtilisateurs);
  void DeclarerReferencements() override;

protected:
  TXiUtilisateur* FUtilisateurs;
  TIndexComparaison<TypeSourceConnexionConnue>* FIndexIdentifiantSysteme;
  TIndexComparaison<TypeSourceConnexionConnue>* FIndexLibelles;
};

class TXiSourceConnexionConnue : public TXiSourceConnexionConnue_Base {
  QV_CLASSE(TXiSourceConnexionConnue, TXiSourceConnexionConnue_Base)
  using TXiSourceConnexionConnue_Base::TXiSourceConnexionConnue_Base;
  // The texts are enciphered with the users base's cipher by the caller.
  uint32_t NumeroParIdentifiantSysteme(uint32_t ANumeroUtilisateur, TypeGenreSourceConnexion AGenre,
                                       const TypeChaineChiffree& AIdentifiantSysteme) const;
  uint32_t NumeroParLibelles(uint32_t ANumeroUtilisateur, TypeGenreSourceConnexion AGenre,
                             const TypeChaineChiffree& ALibelleSysteme, const TypeChaineChiffree& ALibelleSaisi) const;
  std::vector<uint32_t> SourcesDeUtilisateur(uint32_t ANumeroUtilisateur) const;
};

}  // namespace qv
