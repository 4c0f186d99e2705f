// Memberships of students in the resources of former years, with the mother resource (class)
// of each group that year.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQVPartielle.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

struct TypeRelationHistoriqueRessourceEleve {
  uint32_t Ident = 0;
  uint32_t NumeroAnnee = 0;
  uint32_t NumeroRessourceMere = 0;
  TypeGenreTableHistorique GenreRessourceMereHistorique = TH_Eleve;
  uint32_t NumeroRessource = 0;
  TypeGenreTableHistorique GenreRessourceHistorique = TH_Eleve;
  uint32_t NumeroEleve = 0;
  TypeGenreTableHistorique GenreEleveHistorique = TH_Eleve;
  friend bool operator==(const TypeRelationHistoriqueRessourceEleve&, const TypeRelationHistoriqueRessourceEleve&) = default;
};
QV_ENREGISTREMENT(TypeRelationHistoriqueRessourceEleve, Ident, NumeroAnnee, NumeroRessourceMere, GenreRessourceMereHistorique, NumeroRessource,
                  GenreRessourceHistorique, NumeroEleve, GenreEleveHistorique)
QV_TABLE_QV_EXTERNE(qv::TypeRelationHistoriqueRessourceEleve)

class TXiRelationHistoriqueRessourceEleve : public TXiTableQVPartielle<TypeRelationHistoriqueRessourceEleve> {
  QV_CLASSE(TXiRelationHistoriqueRessourceEleve, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationHistoriqueRessourceEleve(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationHistoriqueRessourceEleve;
  // The rows of a year for a resource of a historic genre.
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t AAnnee, uint32_t ARessource, TypeGenreTableHistorique AGenre) const {
    return ListePar(2, 3, &T::NumeroAnnee, AAnnee, &T::NumeroRessource, ARessource, &T::GenreRessourceHistorique, AGenre);
  }
  // The rows of a student of a historic genre, all years.
  std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve, TypeGenreTableHistorique AGenre) const {
    return ListePar(4, 0, &T::GenreEleveHistorique, AGenre, &T::NumeroEleve, AEleve);
  }
  // The former class of a resource for a year: the mother of its first row, else the resource.
  uint32_t ClasseHistoriqueDeRessource(uint32_t AAnnee, uint32_t ARessource) const;

private:
  void DeclarerIndexTable();
};

}  // namespace qv
