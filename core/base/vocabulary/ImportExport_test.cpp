#include "core/base/vocabulary/ImportExport.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ImportExport, FormatSQL) {
  for (auto V : {FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle, FSSQL_TransactSQL})
    EXPECT_EQ(ChaineEnFormatSpecifiqueSQL(FormatSpecifiqueSQLEnChaine(V)), V);
  EXPECT_EQ(ChaineEnFormatSpecifiqueSQL("mysql"), FSSQL_Aucun);
  EXPECT_EQ(FormatSpecifiqueSQLEnChaine(static_cast<TypeFormatSpecifiqueSQL>(4)), "");
}

TEST(ImportExport, GenreDonneeExport) {
  using G = TypeGenreDonneeExport;
  EXPECT_EQ(ChaineEnGenreDonneeExport("Salles"), G::Salles);
  EXPECT_EQ(ChaineEnGenreDonneeExport("Etudiants"), G::Enseignants);
  EXPECT_EQ(GenreDonneeExportEnChaine(G::Etudiants), "Étudiants");
  EXPECT_EQ(GenreDonneeExportEnChaine(static_cast<G>(6)), "");
  struct Cas {
    TypeGenreRessourceImp Ressource;
    const char* Attendu;
  };
  for (const Cas& C : {Cas{ProfesseurImp, "Enseignants"}, Cas{TDImp, "Enseignants"}, Cas{GroupeImp, "Regroupements"},
                       Cas{ClasseImp, "Promotions"}, Cas{SalleImp, "Salles"}, Cas{EleveImp, "Étudiants"},
                       Cas{MatiereImp, "Matières"}})
    EXPECT_EQ(GenreDonneeExportDepuisGenreRessource(C.Ressource), C.Attendu);
}

TEST(ImportExport, Textes) {
  EXPECT_EQ(GenreRessourceImpEnChaine(CoursImp), "Cours");
  EXPECT_EQ(GenreRessourceImpEnChaine(PresidentImp), "Président");
  EXPECT_EQ(GenreRessourceImpEnChaine(OrganismeImp), "");
  EXPECT_EQ(BooleenEnBooleenEtendu(false), beFalse);
  EXPECT_EQ(GenreRapportImportExportEnChaine(tgrieRapportExport), "Résultat Export");
  EXPECT_EQ(ParametreImportExportEnChaine(tpieLDAP), "LDAP");
  EXPECT_EQ(StatusExportationTorVeldEnChaine(STVL_ExporterSeulementNotation), "STVL_ExporterSeulementNotation");
  static_assert(TypeFiltresImportExport::Taille == 2 && TSetOptionsExportSTD::Taille == 2);
  EXPECT_EQ(static_cast<int>(TypeGenreRessourceAbsenceSTD::Eleve), 4);
}

}  // namespace
}  // namespace qv
