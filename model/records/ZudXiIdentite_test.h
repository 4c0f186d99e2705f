// For tests: the stored form of a real client/server table whose stored record is its
// in-memory record, serialising each command it emits into a stream.
#pragma once

#include <memory>
#include <string>

#include "model/records/CommandeModification.h"
#include "model/records/ZudDonnee.h"

namespace qv {

// The stored form of a real client/server table, its stored record being its record.
template <class T>
class TZudXiIdentite : public TZudXi {
public:
  TZudXiIdentite(TRef<IInfosZurUriz> AInfos, IAccesXiClientServeur* ATable, std::string ANom)
      : TZudXi(std::move(AInfos), ATable, std::move(ANom), nullptr, {1}, 16, false, nullptr, false) {}
  TRef<ISerialisateurParametre> SerialisateurArticle(const TypeInfosArticle&) override { return SerialisateurDeType(InfoType<T>()); }
  TRef<IResultat> ConvertirDepuisStocke(const void* S, void* A, uint8_t) override {
    *static_cast<T*>(A) = *static_cast<const T*>(S);
    return nullptr;
  }
  TRef<IResultat> ConvertirVersStocke(const void* A, void* S, uint8_t, uint32_t) override {
    *static_cast<T*>(S) = *static_cast<const T*>(A);
    return nullptr;
  }
  void ArticleCree(uint32_t N) override { Serialiser(Creer<TCommandeModificationArticleElementaire>(*this, uint8_t{0}, N)); }
  void ArticleModifie(uint32_t N) override { Serialiser(Creer<TCommandeModificationArticleElementaire>(*this, uint8_t{1}, N)); }
  void ArticlesSupprimes(TypeNumeros N) override { Serialiser(Creer<TCommandeSuppressionArticles>(*this, N)); }
  // Commands are serialised when they are emitted, as a transaction does.
  void Serialiser(TCommandeModification* ACommande) {
    std::unique_ptr<TCommandeModification, TLibererObjet> L(ACommande);
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &FFlux, false));
    EcrireCommandeFlux(*F, *L);
    ++FNombre;
  }
  TFluxMemoire FFlux;
  int FNombre = 0;
};

}  // namespace qv
