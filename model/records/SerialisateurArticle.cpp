#include "model/records/SerialisateurArticle.h"

#include "core/base/Formater.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/SerialisateurParametreTableau.h"

namespace qv {

namespace {

// The persistence name of a table: the name of its stored form.
std::string NomPersistance(IAccesXiClientServeur* ATable) {
  IPersistanceXi* L = ATable ? ATable->GetDelegueModifications() : nullptr;
  if (!L) throw Exception("Table sans persistance");
  return L->Nom();
}

TZudXi& ZudXiDeContexte(IFormatter& F, const std::string& ANom) {
  TRef<IContexteSerialisation> LContexte = F.GetContexte();
  if (!LContexte) throw Exception("Elément introuvable");
  auto* L = dynamic_cast<TZudXi*>(LContexte->GetObjet(ANom));
  if (!L || !L->Table()) throw EReadError(Formater("%s n'est pas une table persistante", {ANom}));
  return *L;
}

void LeverResultat(const TRef<IResultat>& AResultat) {
  if (AResultat) throw EResultat(AResultat);
}

uint32_t& Numero(TConteneurParametre& C) { return *static_cast<uint32_t*>(C.AdresseValeur()); }

}  // namespace

QV_DECLARER_CLASSES_SERIALISABLES(TSerialisateurArticle, TSerialisateurNumeroArticle, TSerialisateurNumeroEtGenreArticle);

// ---- Whole article

TSerialisateurArticle::TSerialisateurArticle(IAccesXiClientServeur& ATable) : FTable(&ATable) {}

ISerialisateurParametre& TSerialisateurArticle::Enregistrement() {
  if (!FSerialisateurEnregistrement) {
    if (!FTable) throw Exception("Sérialisateur d'article sans table");
    FSerialisateurEnregistrement = SerialisateurDepuisType(*FTable->Xi().Descripteur().InfoType);
  }
  return *FSerialisateurEnregistrement;
}

TZudXi& TSerialisateurArticle::ZudTable(IFormatter& F) {
  if (!FZudTable) FZudTable = &ZudXiDeContexte(F, NomPersistance(FTable));
  return *FZudTable;
}

void TSerialisateurArticle::EcrireValeur(TConteneurParametre& AConteneur, IFormatter& F, TypeClasseFormatSerialisation AFormat, bool) {
  TZudXi& L = ZudTable(F);
  L.Serialisateur().RazValeur(L.Conteneur().AdresseValeur(), true);
  LeverResultat(L.ConvertirVersStocke(AConteneur.AdresseValeur(), L.Conteneur().AdresseValeur(), 0, 0));
  L.EcrireArticleStocke(F, AFormat, L.Conteneur());
}

void TSerialisateurArticle::LireValeur(TConteneurParametre& AConteneur, IFormatter& F, TypeClasseFormatSerialisation AFormat, bool) {
  TZudXi& L = ZudTable(F);
  L.LireArticleStocke(F, AFormat, L.Conteneur());
  LeverResultat(L.ConvertirDepuisStocke(L.Conteneur().AdresseValeur(), AConteneur.AdresseValeur(), 0));
}

void TSerialisateurArticle::Serialiser(IFormatter& F, TypeClasseFormatSerialisation) { F.EcrireString(ZudTable(F).Nom()); }

void TSerialisateurArticle::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
  FZudTable = &ZudXiDeContexte(F, F.LireString());
  FTable = FZudTable->Table();
  FSerialisateurEnregistrement = nullptr;
}

void TSerialisateurArticle::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::Decrire(F, AFormat);
  F.EcrireDebutElement("NomZudTable");
  F.EcrireString(NomPersistance(FTable));
  F.EcrireFinElement();
}

// ---- Number as ident

void TSerialisateurNumeroArticle::EcrireValeur(TConteneurParametre& C, IFormatter& F, TypeClasseFormatSerialisation, bool) {
  const uint32_t N = Numero(C);
  F.EcrireCardinal(N == 0 ? 0 : FTable->IdentDeNumeroExistant(N));
}

void TSerialisateurNumeroArticle::LireValeur(TConteneurParametre& C, IFormatter& F, TypeClasseFormatSerialisation, bool) {
  const uint32_t LIdent = F.LireCardinal();
  Numero(C) = LIdent == 0 ? 0 : FTable->NumeroDeIdentExistant(LIdent);
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Serialiser(F, AFormat);
  F.EcrireString(NomPersistance(FTable));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Deserialiser(F, AFormat);
  FTable = ZudXiDeContexte(F, F.LireString()).Table();
}

void TSerialisateurNumeroArticle::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Decrire(F, AFormat);
  F.EcrireDebutElement("NomTable");
  F.EcrireString(NomPersistance(FTable));
  F.EcrireFinElement();
}

// ---- Number and genre

void TSerialisateurNumeroEtGenreArticle::EcrireValeur(TConteneurParametre& C, IFormatter& F, TypeClasseFormatSerialisation, bool) {
  const uint8_t LGenre =
      C.NombreConteneursCouples() > 0 ? *static_cast<const uint8_t*>(C.ConteneurCouple(0)->AdresseValeur()) : uint8_t{0};
  const uint32_t N = Numero(C);
  IAccesXiClientServeur* LTable = TableDeGenre(LGenre);
  F.EcrireByte(LGenre);
  F.EcrireCardinal(LTable && N != 0 ? LTable->IdentDeNumeroExistant(N) : N);
}

void TSerialisateurNumeroEtGenreArticle::LireValeur(TConteneurParametre& C, IFormatter& F, TypeClasseFormatSerialisation, bool) {
  IAccesXiClientServeur* LTable = TableDeGenre(F.LireByte());
  const uint32_t LValeur = F.LireCardinal();
  Numero(C) = LTable && LValeur != 0 ? LTable->NumeroDeIdentExistant(LValeur) : LValeur;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Serialiser(F, AFormat);
  F.EcrireInteger(static_cast<int32_t>(FTables.size()));
  for (IAccesXiClientServeur* T : FTables) F.EcrireString(T ? NomPersistance(T) : std::string());
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Deserialiser(F, AFormat);
  const int32_t LNombre = F.LireInteger();
  // Genres are one byte; each name takes at least its length.
  if (LNombre < 0 || LNombre > 256 || LNombre * int64_t{4} > F.GetStream().Taille() - F.GetStream().Position())
    LeverErreurLectureFlux();
  FTables.clear();
  for (int32_t I = 0; I < LNombre; ++I) {
    const std::string LNom = F.LireString();
    FTables.push_back(LNom.empty() ? nullptr : ZudXiDeContexte(F, LNom).Table());
  }
}

void TSerialisateurNumeroEtGenreArticle::Decrire(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreRaw::Decrire(F, AFormat);
  F.EcrireDebutElement("Tables");
  for (IAccesXiClientServeur* T : FTables) {
    F.EcrireDebutElement("Table");
    F.EcrireString(T ? NomPersistance(T) : "NIL");
    F.EcrireFinElement();
  }
  F.EcrireFinElement();
}

}  // namespace qv
