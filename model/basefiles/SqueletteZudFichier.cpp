#include "model/basefiles/SqueletteZudFichier.h"

#include <algorithm>

#include "core/base/Exceptions.h"
#include "core/base/OptionsLibrairies.h"
#include "core/crypto/Empreintes.h"

namespace qv {

namespace {

TypeOctets Sha256(const uint8_t* AOctets, size_t ATaille) {
  const TypeEmpreinteSha256 L = CalculerSha256(AOctets, ATaille);
  return TypeOctets(L.begin(), L.end());
}

// ATaille bytes at ADebut of the stream, its position restored.
TypeOctets LirePlage(TFlux& AStream, int64_t ADebut, int64_t ATaille) {
  if (ADebut < 0 || ATaille < 0 || ADebut > AStream.Taille() || ATaille > AStream.Taille() - ADebut)
    throw EReadError("Plage hors du fichier de base");
  const int64_t LPosition = AStream.Position();
  TypeOctets L(static_cast<size_t>(ATaille));
  AStream.SetPosition(ADebut);
  const int64_t LLu = AStream.Lire(L.data(), ATaille);
  AStream.SetPosition(LPosition);
  if (LLu != ATaille) throw EReadError("Plage hors du fichier de base");
  return L;
}

bool OptimisationCache() { return GOptionsLibrairies.GestionTransfertFlux.OptimisationCacheActivee; }

}  // namespace

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(TRef<IGestionDefinitionsBlocsZudXi> ADefinitions,
                                                                 int32_t ATailleBloc)
    : TAvecInterfaces(true), FTailleBloc(std::max(ATailleBloc, 1)), FGestionDefinitionsBlocs(std::move(ADefinitions)) {}

TypeModeDecoupage TDecoupeurDonneesBrutesStandard::ModeDecoupage(TypeGenreElementSquelette AGenre,
                                                                 const std::string& ANom) {
  if (!OptimisationCache() || AGenre != GES_ZudDonnee || !FGestionDefinitionsBlocs) return MD_Statique;
  TypeOffsetsDArticle LOffsets;
  if (!FGestionDefinitionsBlocs->OffsetsDeZudDonnee(ANom, LOffsets) || LOffsets.Offsets.empty()) return MD_Statique;
  return MD_FonctionInfosClient;
}

std::vector<TypeBlocArticles> TDecoupeurDonneesBrutesStandard::BlocsUtilisables(TypeGenreElementSquelette AGenre,
                                                                                const std::string& ANom,
                                                                                int64_t ADebut, int64_t ATaille) {
  if (!OptimisationCache() || AGenre != GES_ZudDonnee || !FGestionDefinitionsBlocs) return {};
  std::vector<TypeBlocArticles> LBlocs = FGestionDefinitionsBlocs->BlocsDeZudDonnee(ANom);
  // Blocks that do not lie in file order inside the element (definitions of another
  // state of the file) would give overlapping chunks: the element is then cut in fixed chunks.
  int64_t LPrecedent = ADebut;
  for (const TypeBlocArticles& B : LBlocs) {
    if (B.Debut < LPrecedent || B.Debut > ADebut + ATaille) return {};
    LPrecedent = B.Debut;
  }
  return LBlocs;
}

TypeTableauInfosDonneesBrute TDecoupeurDonneesBrutesStandard::Decouper(TypeGenreElementSquelette AGenre,
                                                                       const std::string& ANom, int64_t ADebut,
                                                                       const TypeOctets& AOctets) {
  const int64_t N = static_cast<int64_t>(AOctets.size());
  TypeTableauInfosDonneesBrute LInfos;
  const std::vector<TypeBlocArticles> LBlocs = BlocsUtilisables(AGenre, ANom, ADebut, N);
  if (!LBlocs.empty()) {
    LInfos.push_back({0, ADebut, 0, 0, 0, {}});
    for (size_t K = 0; K < LBlocs.size(); ++K)
      LInfos.push_back({static_cast<int32_t>(K + 1), LBlocs[K].Debut, 0, LBlocs[K].IdentDebut, LBlocs[K].IdentFin, {}});
    for (size_t K = 0; K < LInfos.size(); ++K)
      LInfos[K].Taille = (K + 1 < LInfos.size() ? LInfos[K + 1].Debut : ADebut + N) - LInfos[K].Debut;
  } else {
    for (int64_t I = 0; I * FTailleBloc < N; ++I)
      LInfos.push_back({static_cast<int32_t>(I), ADebut + I * FTailleBloc, std::min<int64_t>(FTailleBloc, N - I * FTailleBloc),
                        0, 0, {}});
  }
  for (TypeInfosDonneesBrute& L : LInfos)
    L.Empreinte = Sha256(AOctets.data() + (L.Debut - ADebut), static_cast<size_t>(L.Taille));
  return LInfos;
}

void TDecoupeurDonneesBrutesStandard::MemoriserDecoupage(TypeGenreElementSquelette AGenre, const std::string& ANom,
                                                         const TypeTableauInfosDonneesBrute& AInfos) {
  auto LDebut = FCacheEmpreintes.lower_bound(TypeCle{AGenre, ANom, 0, 0});
  auto LFin = LDebut;
  while (LFin != FCacheEmpreintes.end() && std::get<0>(LFin->first) == AGenre && std::get<1>(LFin->first) == ANom) ++LFin;
  FCacheEmpreintes.erase(LDebut, LFin);
  for (const TypeInfosDonneesBrute& L : AInfos) FCacheEmpreintes.try_emplace(TypeCle{AGenre, ANom, L.IdentDebut, L.IdentFin}, L);
}

TypeOctets TDecoupeurDonneesBrutesStandard::EmpreintePlage(TypeGenreElementSquelette AGenre, const std::string& ANom,
                                                           const TypeInfosDonneesBrute& AInfos, IFormatter& AFormateur) {
  const TypeCle LCle{AGenre, ANom, AInfos.IdentDebut, AInfos.IdentFin};
  const auto LIt = FCacheEmpreintes.find(LCle);
  // A cached range of the same identifiers but other bytes (articles changed size) is stale.
  if (LIt != FCacheEmpreintes.end() && LIt->second.Debut == AInfos.Debut && LIt->second.Taille == AInfos.Taille)
    return LIt->second.Empreinte;
  const TypeOctets LOctets = LirePlage(AFormateur.GetStream(), AInfos.Debut, AInfos.Taille);
  TypeInfosDonneesBrute LLigne = AInfos;
  LLigne.Empreinte = Sha256(LOctets.data(), LOctets.size());
  ++FEmpreintesCalculees;
  FCacheEmpreintes.insert_or_assign(LCle, LLigne);
  return LLigne.Empreinte;
}

TypeTableauInfosDonneesBrute TDecoupeurDonneesBrutesStandard::DecouperSelonClient(
    TypeGenreElementSquelette AGenre, const std::string& ANom, IFormatter& AFormateur,
    const std::vector<TypeEmpreinte>& C, const TypeTableauInfosDonneesBrute& S) {
  TypeOffsetsDArticle O;
  if (!FGestionDefinitionsBlocs || !FGestionDefinitionsBlocs->OffsetsDeZudDonnee(ANom, O) || O.Offsets.empty() ||
      S.empty())
    throw Exception("OffsetsDArticle introuvable");
  // The ranges below cover the element only when its head chunk ends at the first article
  // and its last article ends the element; otherwise bytes would be lost or doubled.
  const TypeInfosDonneesBrute& LDernier = S.back();
  if (S[0].Debut + S[0].Taille != O.PositionPremierArticle ||
      O.PositionPremierArticle + O.OffsetApresDernier != LDernier.Debut + LDernier.Taille)
    throw Exception("OffsetsDArticle introuvable");
  const int32_t L = static_cast<int32_t>(O.Offsets.size());
  const auto InfosPlageArticles = [&](int32_t APremier, int32_t ADernier, int32_t AOrdre) {
    TypeInfosDonneesBrute R;
    R.Ordre = AOrdre;
    R.IdentDebut = APremier < L ? O.Offsets[APremier].Ident : 0;
    R.IdentFin = ADernier >= 0 ? O.Offsets[ADernier].Ident : 0;
    const uint32_t LOffsetDebut = APremier < L ? O.Offsets[APremier].Offset : O.OffsetApresDernier;
    const uint32_t LOffsetSuivant = ADernier + 1 < L ? O.Offsets[ADernier + 1].Offset : O.OffsetApresDernier;
    R.Debut = O.PositionPremierArticle + LOffsetDebut;
    // From the offsets alone, so that identifiers out of order never lose bytes.
    R.Taille = ADernier < APremier ? 0 : static_cast<int64_t>(LOffsetSuivant) - LOffsetDebut;
    return R;
  };
  TypeTableauInfosDonneesBrute R;
  int32_t P = 0;
  const int32_t M = static_cast<int32_t>(C.size());
  for (int32_t I = 0; I < M; ++I) {
    if (I == 0 && C[0].IdentFin == 0) {
      R.push_back(S[0]);
      continue;
    }
    if (P == L) break;
    int32_t J = P;
    O.ChercherIdentProche(C[I].IdentDebut, J);
    if (J > P) {
      R.push_back(InfosPlageArticles(P, J - 1, static_cast<int32_t>(-(I + 1))));
      P = J;
      if (P == L) break;
    }
    J = std::max(J, P) + static_cast<int32_t>(std::min<uint32_t>(O.NombreArticlesParBloc, INT32_MAX / 2));
    const bool LTrouve = O.ChercherIdentProche(C[I].IdentFin, J) && J >= P;
    J = std::max(J, P);
    if (LTrouve) {
      TypeInfosDonneesBrute LPlage = InfosPlageArticles(P, J, static_cast<int32_t>(I));
      if (LPlage.IdentDebut == C[I].IdentDebut) LPlage.Empreinte = EmpreintePlage(AGenre, ANom, LPlage, AFormateur);
      R.push_back(std::move(LPlage));
      P = J + 1;
    } else {
      R.push_back(InfosPlageArticles(P, J - 1, static_cast<int32_t>(I)));
      P = J;
    }
  }
  if (P < L) R.push_back(InfosPlageArticles(P, L - 1, static_cast<int32_t>(-(M + 1))));
  return R;
}

TElementSquelette::TElementSquelette(std::string ANom, TypeGenreElementSquelette AGenre, int64_t ADebut,
                                     int64_t ATaille, TFlux* AStream, TRef<IDecoupeurDonneesBrutes> ADecoupeur)
    : FDebut(ADebut), FTaille(ATaille), FNom(std::move(ANom)), FGenre(AGenre),
      FDecoupeurDonneesBrutes(std::move(ADecoupeur)) {
  if (!FDecoupeurDonneesBrutes || !AStream) return;
  const TypeOctets LOctets = LirePlage(*AStream, FDebut, FTaille);
  FModeDecoupage = FDecoupeurDonneesBrutes->ModeDecoupage(FGenre, FNom);
  FInfosDonneesBrute = FDecoupeurDonneesBrutes->Decouper(FGenre, FNom, FDebut, LOctets);
  if (FModeDecoupage == MD_FonctionInfosClient) FDecoupeurDonneesBrutes->MemoriserDecoupage(FGenre, FNom, FInfosDonneesBrute);
}

TypeTableauInfosDonneesBrute TElementSquelette::GetInfosDonneesBrute(IFormatter& AFormateur,
                                                                     const std::vector<TypeEmpreinte>& AEmpreintesClient) {
  if (FModeDecoupage != MD_FonctionInfosClient || !FDecoupeurDonneesBrutes) return FInfosDonneesBrute;
  try {
    return FDecoupeurDonneesBrutes->DecouperSelonClient(FGenre, FNom, AFormateur, AEmpreintesClient, FInfosDonneesBrute);
  } catch (const Exception&) {
    return FInfosDonneesBrute;
  }
}

int32_t TSqueletteZudFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
  if (AGenres.EstVide()) return static_cast<int32_t>(FElementsSquelette.size());
  return static_cast<int32_t>(std::count_if(FElementsSquelette.begin(), FElementsSquelette.end(),
                                            [&](const auto& E) { return AGenres.Contient(E->Genre()); }));
}

TElementSquelette& TSqueletteZudFichier::AjouterElement(std::unique_ptr<TElementSquelette> AElement) {
  FElementsSquelette.push_back(std::move(AElement));
  return *FElementsSquelette.back();
}

TConstructeurSquelette::TConstructeurSquelette(TSqueletteZudFichier& ASquelette, TRef<IDecoupeurDonneesBrutes> ADecoupeur)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(std::move(ADecoupeur)) {
  if (FDecoupeurDonneesBrutes) FSquelette.FTailleEmpreinte = FDecoupeurDonneesBrutes->TailleEmpreinte();
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteFichierBase& AEntete, bool AGestionEnteteZurUriz) {
  FSquelette.FEnteteFichier = AEntete;
  FSquelette.FGestionEnteteZurUriz = AGestionEnteteZurUriz;
}

void TConstructeurSquelette::GererParametresBase(IFormatter& AFormateur, int64_t ADebut, int64_t ATailleEntete,
                                                 int64_t ATaille) {
  FSquelette.AjouterElement(std::make_unique<TElementSquelette>("PARAMETRES", GES_ParametresBase, ADebut,
                                                               ATailleEntete + ATaille, &AFormateur.GetStream(),
                                                               FDecoupeurDonneesBrutes));
}

void TConstructeurSquelette::GererZudDonnee(IFormatter& AFormateur, const std::string& ANomDonnee,
                                            int64_t APositionEntete, int64_t ATailleEntete, int64_t ATailleZudDonnee) {
  FSquelette.AjouterElement(std::make_unique<TElementSquelette>(
      ANomDonnee, GES_ZudDonnee, FPositionSignature, APositionEntete - FPositionSignature + ATailleEntete + ATailleZudDonnee,
      &AFormateur.GetStream(), FDecoupeurDonneesBrutes));
}

void TConstructeurSquelette::GererCommande(IFormatter&, int64_t APositionEntete, int64_t ATailleEntete,
                                           int64_t ATailleCommande) {
  const int64_t LTaille = APositionEntete - FPositionSignature + ATailleEntete + ATailleCommande;
  if (FElementCommandes) return FElementCommandes->SetTaille(FElementCommandes->Taille() + LTaille);
  FElementCommandes = &FSquelette.AjouterElement(
      std::make_unique<TElementSquelette>("COMMANDES", GES_Commandes, FPositionSignature, LTaille, nullptr, nullptr));
}

}  // namespace qv
