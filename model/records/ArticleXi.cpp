#include "model/records/ArticleXi.h"

namespace qv {

TAllocateurArticlesXi::TAllocateurArticlesXi(const TypeDescripteurArticle& ADescripteur, int32_t APremierBloc)
    : TAllocateurParBloc(KOffsetContenuArticle + ADescripteur.TailleContenu, APremierBloc), FDescripteur(ADescripteur) {
  if (FDescripteur.Gere) ReserverMotProprietaire();
}

TAllocateurArticlesXi::~TAllocateurArticlesXi() { TAllocateurArticlesXi::Clear(); }

TArticleXi_* TAllocateurArticlesXi::AllouerArticle() {
  void* LElement = Allouer();
  std::memset(LElement, 0, static_cast<size_t>(KOffsetContenuArticle + FDescripteur.TailleContenu));
  auto* LArticle = static_cast<TArticleXi_*>(LElement);
  if (FDescripteur.Gere) FDescripteur.Initialiser(ContenuArticle(LArticle));
  return LArticle;
}

void TAllocateurArticlesXi::LibererArticle(TArticleXi_* AArticle) {
  AArticle->FMarqueTransaction = -1;
  if (FDescripteur.Gere) FDescripteur.Finaliser(ContenuArticle(AArticle));
  Liberer(AArticle);
}

void TAllocateurArticlesXi::Clear() {
  if (FDescripteur.Gere && NbElemsAlloues() > 0) {
    ParcourirElementsUtilises([this](void* AElement) {
      if (Proprietaire(AElement)) FDescripteur.Finaliser(ContenuArticle(static_cast<TArticleXi_*>(AElement)));
    });
  }
  TAllocateurParBloc::Clear();
}

TAllocateurBufferTmp::TAllocateurBufferTmp(const TypeDescripteurArticle& ADescripteur)
    : TAllocateurParBloc(ADescripteur.TailleContenu, 1), FDescripteur(ADescripteur) {}

void* TAllocateurBufferTmp::AllouerBuffer() {
  void* LBuffer = Allouer();
  std::memset(LBuffer, 0, static_cast<size_t>(FDescripteur.TailleContenu));
  if (FDescripteur.Gere) FDescripteur.Initialiser(LBuffer);
  return LBuffer;
}

void TAllocateurBufferTmp::LibererBuffer(void* ABuffer) {
  if (FDescripteur.Gere) FDescripteur.Finaliser(ABuffer);
  Liberer(ABuffer);
}

}  // namespace qv
