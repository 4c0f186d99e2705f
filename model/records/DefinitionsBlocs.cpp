#include "model/records/DefinitionsBlocs.h"

#include <algorithm>

#include "core/base/Exceptions.h"
#include "core/base/OptionsLibrairies.h"
#include "model/records/CustomXi.h"

namespace qv {

namespace {

// The four little-endian bytes read "Bloc".
constexpr uint32_t KMarqueurBlocs = 1668246594;
// First and last identifiers and the position.
constexpr int64_t KTailleBlocEcrit = 4 + 4 + 8;

}  // namespace

int32_t ArticlesParBloc(int32_t ATailleMoyenne) {
  const int64_t LTaille = static_cast<int64_t>(ATailleMoyenne) + 4;
  return LTaille <= 0 ? 1 : std::max<int32_t>(static_cast<int32_t>(16384 / LTaille), 1);
}

void TGestionDefinitionBlocsZudXi::ArticleTraite(const TypeZudDonneeRapportee& ADonnee, int64_t ADebut, int64_t,
                                                 uint32_t AIdent, int32_t AIndice, int32_t ANombre) {
  if (FActif) EnregistrerBloc(ADonnee, ADebut, AIdent, AIndice, ANombre);
}

void TGestionDefinitionBlocsZudXi::EnregistrerBloc(const TypeZudDonneeRapportee& ADonnee, int64_t ADebut,
                                                   uint32_t AIdent, int32_t AIndice, int32_t ANombre) {
  const int32_t N = std::max(ADonnee.ArticlesParBloc, 1);
  const int32_t R = AIndice % N;
  if (R == 1 || N == 1) {
    auto& LBlocs = FBlocs[ADonnee.Nom];
    // The unique index refuses a second block starting at the same identifier.
    auto [LIt, LAjoute] = LBlocs.try_emplace(AIdent, TypeArticleDefinitionBlocZudXi{ADonnee.Nom, AIdent, 0, ADebut});
    FBlocOuvert = LAjoute ? &LIt->second : nullptr;
  }
  if (R == 0 || AIndice == ANombre) {
    if (!FBlocOuvert) throw EExceptionArticleInexistant(nullptr, 0);
    FBlocOuvert->IdentFin = AIdent;
    FBlocOuvert = nullptr;
  }
}

void TGestionDefinitionBlocsZudXi::ViderBlocs() {
  FBlocs.clear();
  FBlocOuvert = nullptr;
}

void TGestionDefinitionBlocsZudXi::LireDefinitions(IFormatter& AFormateur) {
  ViderBlocs();
  if (AFormateur.LireCardinal() != KMarqueurBlocs) throw Exception("Problème canary- Flux invalide");
  TFlux& S = AFormateur.GetStream();
  while (S.Position() < S.Taille()) {
    const std::string LNom = AFormateur.LireString();
    const int32_t LNombre = AFormateur.LireInteger();
    if (LNombre < 0 || LNombre > S.Restant() / KTailleBlocEcrit) throw EReadError("Nombre de blocs invalide");
    auto& LBlocs = FBlocs[LNom];
    for (int32_t I = 0; I < LNombre; ++I) {
      TypeArticleDefinitionBlocZudXi L{LNom, 0, 0, 0};
      L.IdentDebut = AFormateur.LireCardinal();
      L.IdentFin = AFormateur.LireCardinal();
      L.PositionDebutArticle = AFormateur.LireInt64();
      LBlocs.try_emplace(L.IdentDebut, L);
    }
  }
}

void TGestionDefinitionBlocsZudXi::EcrireDefinitions(IFormatter& AFormateur) {
  AFormateur.EcrireCardinal(KMarqueurBlocs);
  for (const auto& [LNom, LBlocs] : FBlocs) {
    if (LBlocs.empty()) continue;
    AFormateur.EcrireString(LNom);
    AFormateur.EcrireInteger(static_cast<int32_t>(LBlocs.size()));
    for (const auto& [LIdent, L] : LBlocs) {
      AFormateur.EcrireCardinal(L.IdentDebut);
      AFormateur.EcrireCardinal(L.IdentFin);
      AFormateur.EcrireInt64(L.PositionDebutArticle);
    }
  }
}

std::vector<TypeBlocArticles> TGestionDefinitionBlocsZudXi::BlocsDeZudDonnee(const std::string& ANom) {
  std::vector<TypeBlocArticles> LResultat;
  const auto LIt = FBlocs.find(ANom);
  if (LIt == FBlocs.end()) return LResultat;
  for (const auto& [LIdent, L] : LIt->second) LResultat.push_back({L.PositionDebutArticle, L.IdentDebut, L.IdentFin});
  return LResultat;
}

bool TGestionDefinitionBlocsZudXi::OffsetsDeZudDonnee(const std::string& ANom, TypeOffsetsDArticle& AOffsets) {
  AOffsets = TypeOffsetsDArticle{};
  AOffsets.NomZudDonnees = ANom;
  return false;
}

void TGestionDefinitionBlocsZudXiServeur::ArticleTraite(const TypeZudDonneeRapportee& ADonnee, int64_t ADebut,
                                                        int64_t AFin, uint32_t AIdent, int32_t AIndice,
                                                        int32_t ANombre) {
  if (!Actif() || !FFichierEnCours || !FFichierEnCours()) return;
  EnregistrerBloc(ADonnee, ADebut, AIdent, AIndice, ANombre);
  if (!GOptionsLibrairies.GestionTransfertFlux.OptimisationCacheActivee || !ADonnee.EnregistrerOffsets) return;
  if (AIndice == 1) {
    TypeOffsetsDArticle& L = FOffsets[ADonnee.Nom];
    L = TypeOffsetsDArticle{ADonnee.Nom, static_cast<uint32_t>(std::max(ADonnee.ArticlesParBloc, 1)), ADebut, 0, {}};
    L.Offsets.resize(static_cast<size_t>(std::max(ANombre, 0)));
    FOffsetsEnCours = &L;
  }
  if (!FOffsetsEnCours || FOffsetsEnCours->NomZudDonnees != ADonnee.Nom) return;
  TypeOffsetsDArticle& L = *FOffsetsEnCours;
  // Offsets are 32-bit: a table that outgrows them keeps its blocks but no offsets, rather
  // than wrapping.
  if (AFin - L.PositionPremierArticle > static_cast<int64_t>(UINT32_MAX)) {
    FOffsetsEnCours = nullptr;
    FOffsets.erase(ADonnee.Nom);
    return;
  }
  if (AIndice == ANombre) L.OffsetApresDernier = static_cast<uint32_t>(AFin - L.PositionPremierArticle);
  if (AIndice >= 1 && static_cast<size_t>(AIndice) <= L.Offsets.size())
    L.Offsets[AIndice - 1] = {AIdent, static_cast<uint32_t>(ADebut - L.PositionPremierArticle)};
}

bool TGestionDefinitionBlocsZudXiServeur::OffsetsDeZudDonnee(const std::string& ANom, TypeOffsetsDArticle& AOffsets) {
  const auto LIt = FOffsets.find(ANom);
  if (LIt == FOffsets.end()) return TGestionDefinitionBlocsZudXi::OffsetsDeZudDonnee(ANom, AOffsets);
  AOffsets = LIt->second;
  return true;
}

void TGestionDefinitionBlocsZudXiServeur::Reinitialiser(bool AVersionCourante) {
  ViderBlocs();
  FOffsets.clear();
  FOffsetsEnCours = nullptr;
  SetActif(AVersionCourante);
}

}  // namespace qv
