#include "users/base/ZudTableUTI.h"

#include "core/base/Formater.h"
#include "users/base/BaseXiUTI.h"

namespace qv {

namespace {

// What the reference conversions ask of a table of the users base.
class TReferencesTableUTI : public ITableReferences {
public:
  explicit TReferencesTableUTI(TXiClientServeur_& ATable) : FTable(ATable) {}
  uint32_t NumeroDeIdent(int32_t AIdent) override { return FTable.NumeroDeIdent(static_cast<uint32_t>(AIdent)); }
  int32_t IdentDeNumero(uint32_t ANumero) override {
    return FTable.Existe(ANumero) ? static_cast<int32_t>(FTable.IdentDeNumero(ANumero)) : 0;
  }
  std::string NomClasseTable() override { return FTable.NomTable(); }

private:
  TXiClientServeur_& FTable;
};

TBaseXiUTI* BaseUTIDe(TZurUrizTrans& ABase, const std::string& ANom) {
  auto* L = dynamic_cast<TBaseXiUTI*>(ABase.BaseXi());
  if (!L) throw EArgumentInvalide(Formater("La table %s demande une base d'utilisateurs", {ANom}));
  return L;
}

}  // namespace

TZudXiBaseUtilisateurs::TZudXiBaseUtilisateurs(TZurUrizTrans& ABase, IAccesXiClientServeur* ATable, std::string ANom,
                                               TRef<ISessionDeTravail> ASessionDeTravail,
                                               std::initializer_list<uint32_t> AVersion, int32_t ATailleMoyenne,
                                               bool AEnregistrerOffsets, TRef<IChiffreurBase> AChiffreurBase,
                                               bool APersistanceChiffree)
    : TZudXiTrans(ABase, ATable, ANom, std::move(ASessionDeTravail), AVersion, ATailleMoyenne, AEnregistrerOffsets,
                  std::move(AChiffreurBase), APersistanceChiffree),
      FBaseUTI(BaseUTIDe(ABase, ANom)) {}

void TZudXiBaseUtilisateurs::EcrireControleNombreArticles(IFormatter& AFormateur) {
  AFormateur.EcrireEntier(KMarqueurControleNombreArticles);
  AFormateur.EcrireEntier(static_cast<int32_t>(NombreArticlesTable()));
}

int32_t TZudXiBaseUtilisateurs::LireControleNombreArticles(IFormatter& AFormateur) {
  if (AFormateur.LireEntier() != KMarqueurControleNombreArticles) throw Exception("décalage");
  const int32_t LNombre = AFormateur.LireEntier();
  if (LNombre != static_cast<int32_t>(NombreArticlesTable())) throw Exception("décalage entre nombre d'articles");
  return LNombre;
}

uint32_t TZudXiBaseUtilisateurs::NumeroDepuisIdent(TRef<IResultat>& AResultat, TXiClientServeur_* ATable,
                                                   uint32_t AIdent, bool ANulAutorise) {
  if (AIdent == 0 && ANulAutorise) return 0;
  if (!ATable) return NumeroArticleDepuisIdent(nullptr, static_cast<int32_t>(AIdent), true, this, AResultat);
  TReferencesTableUTI LTable(*ATable);
  return NumeroArticleDepuisIdent(&LTable, static_cast<int32_t>(AIdent), true, this, AResultat);
}

uint32_t TZudXiBaseUtilisateurs::IdentDepuisNumero(TRef<IResultat>& AResultat, TXiClientServeur_* ATable,
                                                   uint32_t ANumero, bool ANulAutorise) {
  if (ANumero == 0 && ANulAutorise) return 0;
  if (!ATable) return static_cast<uint32_t>(IdentArticleDepuisNumero(nullptr, ANumero, true, *this, AResultat));
  TReferencesTableUTI LTable(*ATable);
  return static_cast<uint32_t>(IdentArticleDepuisNumero(&LTable, ANumero, true, *this, AResultat));
}

TXiClientServeur_* TZudXiBaseUtilisateurs::TableDuGenre(const TInfoType& AGenre, uint8_t AOrdinal) const {
  const std::vector<TXiClientServeur_*> L = FBaseUTI->AssocGenres().Tables(&AGenre);
  return AOrdinal < L.size() ? L[AOrdinal] : nullptr;
}

void TZudXiBaseUtilisateurs::SignalerValeurHorsType(TRef<IResultat>& AResultat, uint32_t AValeur,
                                                    std::string_view AChamp) {
  ErreurConversion(AResultat, Formater("Valeur %u hors du type du champ %s", {AValeur, std::string(AChamp)}));
}

TClasseZudXi ChoisirFormeStockee(const TypeVersion& AVersion, const std::vector<TypeFormeAncienne>& AAnciennes,
                                 TClasseZudXi ACourante) {
  for (const TypeFormeAncienne& L : AAnciennes)
    if (AVersion < L.Borne) return L.Classe;
  return ACourante;
}

TZudXi* InstancierTableUTI(TZurUriz& AZurUriz, const std::vector<TypeFormeAncienne>& AAnciennes, TClasseZudXi ACourante,
                           TClassXiCS AClasseTable, const std::string& ANom, std::initializer_list<uint32_t> AApparition,
                           int32_t ATailleMoyenne, bool ACacheServeurOptimise) {
  const TClasseZudXi LClasse = ChoisirFormeStockee(AZurUriz.VersionBase(), AAnciennes, ACourante);
  return AZurUriz.EnregistrerTable(LClasse, AClasseTable, ANom, AApparition, ATailleMoyenne, ACacheServeurOptimise, false);
}

}  // namespace qv
