#include "base/tables/TableQV_AnnulationCours.h"

#include <tuple>

#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_MotifAnnulation.h"
#include "base/tables/TableQV_Ponderation.h"
#include "base/tables/TableQV_Site.h"
#include "base/tables/TableQV_TypologieCours.h"

QV_TABLE_QV_INSTANCE(qv::TypeAnnulationCours)

namespace qv {

using T = TypeAnnulationCours;

TXiAnnulationCours_Base::TXiAnnulationCours_Base(TXiContact*, TXiCopieUtilisateur*, TXiCours* ACours, TXiEleve*,
                                                 TXiMatiere* AMatieres, TXiMotifAnnulation* AMotifs,
                                                 TXiPonderation* APonderations, TXiResponsable*, TXiRessource*,
                                                 TXiSite* ASites, TXiTypologieCours* ATypologies) {
  std::vector<TypeDeclIndex<T>> LIndex;
  for (std::vector<std::string> C : std::vector<std::vector<std::string>>{
           {"Identifiant"}, {"Modifiant.Genre", "Modifiant.Numero"}, {"NumeroCours"}, {"NumeroMatiere"},
           {"NumeroMotifAnnulation"}, {"NumeroPonderationApresApport"}, {"NumeroPonderationAvantApport"},
           {"NumeroPonderationT2"}, {"NumeroSite"}, {"NumeroTypologie"}})
    LIndex.push_back(IndexNonUnique<T>(std::move(C)));
  DeclarerIndex(std::move(LIndex));
  const std::vector<std::tuple<const char*, TXiClientServeur_*, bool>> LReferences = {
      {"NumeroCours", ACours, true},
      {"NumeroMatiere", AMatieres, false},
      {"NumeroMotifAnnulation", AMotifs, true},
      {"NumeroPonderationApresApport", APonderations, false},
      {"NumeroPonderationAvantApport", APonderations, false},
      {"NumeroPonderationT2", APonderations, false},
      {"NumeroSite", ASites, true},
      {"NumeroTypologie", ATypologies, false}};
  std::vector<TypeDeclReference> LDecl;
  for (const auto& [C, X, LNul] : LReferences)
    if (X) LDecl.push_back(ReferenceParNumero(C, X, LNul));
  LDecl.push_back(ReferenceParGenre<TypeGenreModifiant>("Modifiant.Numero", "Modifiant.Genre", true));
  DeclarerReferences(std::move(LDecl));
}

}  // namespace qv
