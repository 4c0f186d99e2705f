// Where the articles of each stored table lie in the base file, as reported while the file
// is read or written: runs of articles (blocks) with their first and last identifiers, and,
// on the server, each article's offset, so that a transfer can cut a table at article
// boundaries and find the bytes of any run of articles from their identifiers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/ObjetInterfacable.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/Formatter.h"

namespace qv {

// A block as handed out.
struct TypeBlocArticles {
  int64_t Debut = 0;
  uint32_t IdentDebut = 0;
  uint32_t IdentFin = 0;
};

struct TypeArticleDefinitionBlocZudXi {
  std::string NomZudDonnees;
  uint32_t IdentDebut = 0;
  // 0 while the block is open.
  uint32_t IdentFin = 0;
  int64_t PositionDebutArticle = 0;
};

// What a stored table tells with each report.
struct TypeZudDonneeRapportee {
  std::string Nom;
  int32_t ArticlesParBloc = 1;
  bool EnregistrerOffsets = false;
};

// A stored table's block length from the average size of its articles.
int32_t ArticlesParBloc(int32_t ATailleMoyenne);

struct IGestionDefinitionsBlocsZudXi : IInterface {
  QV_INTERFACE("{25592FAF-0A41-4D42-B2B4-A5B2AB18A2E9}");
  virtual void SetActif(bool AActif) = 0;
  // Once per article, in rank order (AIndice from 1), while a table is read or written.
  virtual void ArticleTraite(const TypeZudDonneeRapportee& ADonnee, int64_t ADebut, int64_t AFin, uint32_t AIdent,
                             int32_t AIndice, int32_t ANombre) = 0;
  virtual void LireDefinitions(IFormatter& AFormateur) = 0;
  virtual void EcrireDefinitions(IFormatter& AFormateur) = 0;
  // In ascending first identifier; empty when the table has none.
  virtual std::vector<TypeBlocArticles> BlocsDeZudDonnee(const std::string& ANom) = 0;
  virtual bool OffsetsDeZudDonnee(const std::string& ANom, TypeOffsetsDArticle& AOffsets) = 0;
};

class TGestionDefinitionBlocsZudXi : public TAvecInterfaces<TObjetInterfacable, IGestionDefinitionsBlocsZudXi> {
public:
  TGestionDefinitionBlocsZudXi() : TAvecInterfaces(true) {}

  void SetActif(bool AActif) override { FActif = AActif; }
  bool Actif() const { return FActif; }
  void ArticleTraite(const TypeZudDonneeRapportee& ADonnee, int64_t ADebut, int64_t AFin, uint32_t AIdent,
                     int32_t AIndice, int32_t ANombre) override;
  // "Problème canary- Flux invalide" when the stream does not start with the marker.
  void LireDefinitions(IFormatter& AFormateur) override;
  void EcrireDefinitions(IFormatter& AFormateur) override;
  std::vector<TypeBlocArticles> BlocsDeZudDonnee(const std::string& ANom) override;
  bool OffsetsDeZudDonnee(const std::string& ANom, TypeOffsetsDArticle& AOffsets) override;

protected:
  void EnregistrerBloc(const TypeZudDonneeRapportee& ADonnee, int64_t ADebut, uint32_t AIdent, int32_t AIndice,
                       int32_t ANombre);
  void ViderBlocs();

private:
  // Keyed by table name then first identifier, as the unique index orders them.
  std::map<std::string, std::map<uint32_t, TypeArticleDefinitionBlocZudXi>> FBlocs;
  TypeArticleDefinitionBlocZudXi* FBlocOuvert = nullptr;
  bool FActif = true;
};

// The server's definitions also keep each article's offset. They record only while the
// base reads or writes its own file, and are emptied before each such pass.
class TGestionDefinitionBlocsZudXiServeur : public TGestionDefinitionBlocsZudXi {
public:
  void ArticleTraite(const TypeZudDonneeRapportee& ADonnee, int64_t ADebut, int64_t AFin, uint32_t AIdent,
                     int32_t AIndice, int32_t ANombre) override;
  bool OffsetsDeZudDonnee(const std::string& ANom, TypeOffsetsDArticle& AOffsets) override;

  // Before the base reads or writes its file: both tables emptied; recording is on only
  // when the file's structure version is the program's.
  void Reinitialiser(bool AVersionCourante);
  // Asked at each report whether the base is reading its file or writing it, the only
  // times reports count; without it nothing is recorded.
  void SetFichierEnCours(std::function<bool()> AFichierEnCours) { FFichierEnCours = std::move(AFichierEnCours); }

private:
  std::map<std::string, TypeOffsetsDArticle> FOffsets;
  TypeOffsetsDArticle* FOffsetsEnCours = nullptr;
  std::function<bool()> FFichierEnCours;
};

}  // namespace qv
