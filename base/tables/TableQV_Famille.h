// Families: named categories that users define to classify the elements of a base (subjects,
// teachers, rooms, users ...). The family "CFA" is protected while the configuration has
// CFAActive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/Guid.h"
#include "core/base/vocabulary/Personnes.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TParametresConfiguration;
class TXiCopieUtilisateur;

struct TypeFamille {
  uint32_t Ident = 0;
  TypeGenresFamilles Genres;
  std::string Nom;
  bool EstPublie = false;
  uint32_t Proprietaire = 0;
  TypeGenreFiltreFamilles GenreFiltre = FF_Sans;
  TGUID GUID{};
  TypeModeEditionFamille ModeEdition = mefRubrique;
  friend bool operator==(const TypeFamille&, const TypeFamille&) = default;
};
QV_ENREGISTREMENT(TypeFamille, Ident, Genres, Nom, EstPublie, Proprietaire, GenreFiltre, GUID, ModeEdition)
QV_TABLE_QV_EXTERNE(qv::TypeFamille)

class TXiFamille_Base : public TXiTableQV<TypeFamille> {
  QV_CLASSE(TXiFamille_Base, TXiClientServeur_)
  TXiFamille_Base(TParametresConfiguration* AConfiguration, TXiCopieUtilisateur* ACopiesUtilisateur);
  TParametresConfiguration* Configuration() const { return FConfiguration; }
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }

private:
  TParametresConfiguration* FConfiguration;
  TXiCopieUtilisateur* FCopiesUtilisateur;
};

class TXiFamille : public TXiFamille_Base {
  QV_CLASSE(TXiFamille, TXiFamille_Base)
  TXiFamille(TParametresConfiguration* AConfiguration, TXiCopieUtilisateur* ACopiesUtilisateur);
  void InitialiserArticle(TypeFamille& ARecord) const override;

  uint32_t NumeroParNomEtGUID(const std::string& ANom, const TGUID& AGUID) const;
  std::vector<uint32_t> ListeParNom(const std::string& ANom) const;
  uint32_t NumeroParGUID(const TGUID& AGUID) const;
  std::vector<uint32_t> ListeParProprietaire(uint32_t ANumeroCopieUtilisateur) const;
  TypeModeEditionFamille ModeEditionFamille(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFamille::ModeEdition); }
  TypeGenresFamilles GenresFamille(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFamille::Genres); }
  // Ascending numbers; a genre above 31 is in no family.
  std::vector<uint32_t> EnsembleParGenre(TypeGenreFamilles AGenre) const;
  std::vector<uint32_t> EnsembleParGenreEtMode(TypeGenreFamilles AGenre, TypeModeEditionFamille AMode) const;
  int32_t NombreParGenre(TypeGenreFamilles AGenre) const { return static_cast<int32_t>(EnsembleParGenre(AGenre).size()); }
  // The first family named "CFA" in (Nom, GUID) order, evaluated at each call.
  uint32_t NumeroFamilleCFA() const;
  // The ARang-th family of the genre (from 1) in (Nom, GUID) order; 0 when it has no name.
  uint32_t FamilleDeRang(int32_t ARang, TypeGenreFamilles AGenre) const;
  static bool ContientGenre(const TypeGenresFamilles& AGenres, TypeGenreFamilles AGenre);

private:
  template <class F>
  std::vector<uint32_t> EnsembleOu(F ACondition) const;
};

}  // namespace qv
