#include "model/records/ChampTri.h"

#include <algorithm>
#include <memory>

#include "core/base/Formater.h"

namespace qv {

namespace {
const TInfoChamp& ChampEntier(const TCustomXi& AXi, const std::string& ANom) {
  const TInfoChamp* L = AXi.InfosChamps().GetInfoChamp(ANom);
  if (!L || L->Size() != 4 || L->TypeKind() != tkInteger) throw EArgumentInvalide("Champ entier attendu : " + ANom);
  return *L;
}

// Gives a scratch record back to its table whatever happens.
struct TBufferTmp {
  TCustomXi& FXi;
  void* FBuffer;
  explicit TBufferTmp(TCustomXi& AXi) : FXi(AXi), FBuffer(AXi.AllouerBufferTmp()) {}
  ~TBufferTmp() { FXi.LibererBufferTmp(FBuffer); }
};
}  // namespace

std::vector<uint32_t> NumerosTriesParComparateur(const TCustomXi& AXi, TypeNumeros ANumeros,
                                                 const TComparateurArticles& AComparateur,
                                                 const TFiltreArticle& AFiltre, bool ASansRepetition) {
  std::vector<uint32_t> L;
  for (uint32_t N : ANumeros)
    if (const void* C = TCustomXi::ContenuDeNumero(&AXi, N); C && (!AFiltre || AFiltre(N, C))) L.push_back(N);
  std::stable_sort(L.begin(), L.end(), [&](uint32_t A, uint32_t B) {
    const int32_t C = AComparateur(AXi.GetPtrContenuDeNumero(A), AXi.GetPtrContenuDeNumero(B));
    return C < 0 || (C == 0 && A < B);
  });
  if (ASansRepetition) L.erase(std::unique(L.begin(), L.end()), L.end());
  return L;
}

TChampTri::TChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, TComparateurArticles AComparateur)
    : TAvecInterfaces(true), FXi(AXi), FChamp(AChamp), FComparateur(std::move(AComparateur)) {}

bool TChampTri::NumerosAJour() const {
  if (FNumerosOrdonnes.size() != FXi->NombreArticles()) return false;
  return std::all_of(FNumerosOrdonnes.begin(), FNumerosOrdonnes.end(), [this](uint32_t N) { return FXi->Existe(N); });
}

bool TChampTri::OrdreCorrect() const {
  for (size_t I = 1; I < FNumerosOrdonnes.size(); ++I) {
    const uint32_t A = FNumerosOrdonnes[I - 1], B = FNumerosOrdonnes[I];
    const void *CA = FXi->GetPtrContenuDeNumero(A), *CB = FXi->GetPtrContenuDeNumero(B);
    if (static_cast<int32_t>(TCustomXi::LireCardinalChamp(CA, FChamp->Offset())) >=
        static_cast<int32_t>(TCustomXi::LireCardinalChamp(CB, FChamp->Offset())))
      return false;
    const int32_t C = FComparateur(CA, CB);
    if (C > 0 || (C == 0 && A > B)) return false;
  }
  return true;
}

void TChampTri::MettreAJourOrdre() {
  if (FXi->NombreArticles() < 2) return;
  if (!NumerosAJour()) FNumerosOrdonnes = FXi->Numeros();
  if (!OrdreCorrect()) {
    FNumerosOrdonnes = NumerosTriesParComparateur(*FXi, FXi->Numeros(), FComparateur, nullptr, false);
    TBufferTmp LBuffer(*FXi);
    for (size_t I = 0; I < FNumerosOrdonnes.size(); ++I) {
      FXi->LireArticle(FNumerosOrdonnes[I], LBuffer.FBuffer);
      TCustomXi::EcrireCardinalChamp(LBuffer.FBuffer, FChamp->Offset(), static_cast<uint32_t>(I + 1));
      FXi->ModifierArticle(FNumerosOrdonnes[I], LBuffer.FBuffer);
    }
  }
  ApresMiseAJour();
}

TChampTriAvecParente::TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, int32_t AOffsetParent,
                                           TComparateurArticles AComparateurFreres)
    : TChampTri(AXi, AChamp, nullptr), FComparateurFreres(std::move(AComparateurFreres)), FOffsetParent(AOffsetParent) {
  FComparateur = [this](const void* A, const void* B) { return Comparer(A, B); };
}

// The article's number, then its parent's, up to a root (parent 0 or itself). A longer loop
// would never end: it is refused.
void TChampTriAvecParente::Chaine(const void* AContenu, std::vector<uint32_t>& AChaine) const {
  AChaine.clear();
  uint32_t N = TCustomXi::NumeroDeContenu(AContenu);
  const void* C = AContenu;
  for (;;) {
    AChaine.push_back(N);
    const uint32_t P = TCustomXi::LireCardinalChamp(C, FOffsetParent);
    if (P == 0 || P == N) return;
    if (std::find(AChaine.begin(), AChaine.end(), P) != AChaine.end())
      throw Exception(Formater("Boucle de parenté sur l'article %0:d", {static_cast<int64_t>(P)}));
    C = TCustomXi::ContenuDeNumero(FXi, P);
    if (!C) return;
    N = P;
  }
}

int32_t TChampTriAvecParente::Comparer(const void* A, const void* B) {
  if (TCustomXi::LireCardinalChamp(A, FOffsetParent) == TCustomXi::LireCardinalChamp(B, FOffsetParent))
    return FComparateurFreres(A, B);
  const uint32_t NA = TCustomXi::NumeroDeContenu(A), NB = TCustomXi::NumeroDeContenu(B);
  Chaine(A, FChaineA);
  if (std::find(FChaineA.begin(), FChaineA.end(), NB) != FChaineA.end()) return 1;
  Chaine(B, FChaineB);
  if (std::find(FChaineB.begin(), FChaineB.end(), NA) != FChaineB.end()) return -1;
  auto IA = FChaineA.rbegin(), IB = FChaineB.rbegin();
  for (; IA != FChaineA.rend() && IB != FChaineB.rend(); ++IA, ++IB) {
    if (*IA == *IB) continue;
    const int32_t C = FComparateurFreres(FXi->GetPtrContenuDeNumero(*IA), FXi->GetPtrContenuDeNumero(*IB));
    if (C) return C;
    return *IA < *IB ? -1 : 1;
  }
  return 0;
}

TRef<IChampTri> FabriquerChampTri(TCustomXi& AXi, const std::string& AChampRang, TComparateurArticles AComparateur) {
  return InterfaceDe<IChampTri>(Creer<TChampTri>(&AXi, &ChampEntier(AXi, AChampRang), std::move(AComparateur)));
}

TRef<IChampTri> FabriquerChampTriAvecParente(TCustomXi& AXi, const std::string& AChampRang,
                                             const std::string& AChampParent, TComparateurArticles AComparateurFreres) {
  return InterfaceDe<IChampTri>(Creer<TChampTriAvecParente>(&AXi, &ChampEntier(AXi, AChampRang),
                                                            ChampEntier(AXi, AChampParent).Offset(),
                                                            std::move(AComparateurFreres)));
}

}  // namespace qv
