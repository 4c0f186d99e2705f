// Deferred communications: messages sent on a trigger date computed from a source article.
// The source is a number whose table depends on the source genre; the product declares
// that reference and converts it in the base file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/tables/ZudTableCP.h"
#include "core/base/Enumeration.h"
#include "core/base/Fichiers.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

// What a deferred communication sends: the base associates each kind with its templates.
QV_ENUMERATION(TypeGenreCommDifferee, GCommDiff_SMS, GCommDiff_Mail)

struct TypeCommunicationDiffereeCP {
  uint32_t Ident = 0;
  // The ordinal of a TypeGenreSourceCommDifferee.
  int32_t GenreSourceCommunication = 0;
  uint32_t NumeroSourceCommunication = 0;
  int32_t GenreCommunication = 0;
  int32_t Rang = 0;
  TDateTime DateDeclenchement = 0;
  int32_t NBJoursAvantDateSource = 0;
  bool DeclenchementActif = false;
  // 0 while not processed.
  int32_t EtatTraitement = 0;
  friend bool operator==(const TypeCommunicationDiffereeCP&, const TypeCommunicationDiffereeCP&) = default;
};
QV_ENREGISTREMENT(TypeCommunicationDiffereeCP, Ident, GenreSourceCommunication, NumeroSourceCommunication,
                  GenreCommunication, Rang, DateDeclenchement, NBJoursAvantDateSource, DeclenchementActif,
                  EtatTraitement)
extern template class TXiClientServeur<TypeCommunicationDiffereeCP>;

// The stored record: the source by its ident.
struct TypeZudCommunicationDiffereeCP {
  uint32_t Ident = 0;
  int32_t GenreSourceCommunication = 0;
  uint32_t IdentSourceCommunication = 0;
  int32_t GenreCommunication = 0;
  int32_t Rang = 0;
  TDateTime DateDeclenchement = 0;
  int32_t NBJoursAvantDateSource = 0;
  bool DeclenchementActif = false;
  int32_t EtatTraitement = 0;
};
QV_ENREGISTREMENT(TypeZudCommunicationDiffereeCP, Ident, GenreSourceCommunication, IdentSourceCommunication,
                  GenreCommunication, Rang, DateDeclenchement, NBJoursAvantDateSource, DeclenchementActif,
                  EtatTraitement)

class TXiCommunicationDiffereeCP : public TXiClientServeur<TypeCommunicationDiffereeCP> {
  QV_CLASSE(TXiCommunicationDiffereeCP, TXiClientServeur_)
  TXiCommunicationDiffereeCP();
  // Active, not yet processed communications of that source genre whose date has come.
  std::vector<uint32_t> ListeADeclencher(int32_t AGenreSource) const;
  std::vector<uint32_t> ListeParSource(uint32_t ANumeroSource, int32_t AGenreSource) const;

private:
  TIndexComparaison<TypeCommunicationDiffereeCP>* FIndexSource;
};

// Reading and writing call the product's hook on the source reference first, then copy
// the other fields.
class TZudCommunicationDiffereeCP
    : public TZudXiTransType<TypeCommunicationDiffereeCP, TypeZudCommunicationDiffereeCP> {
  QV_CLASSE(TZudCommunicationDiffereeCP, TZudXiTrans)
  using TZudXiTransType::TZudXiTransType;
  void StockeVersArticle(TRef<IResultat>& AResultat, const TypeZudCommunicationDiffereeCP& AStocke,
                         TypeCommunicationDiffereeCP& AArticle, uint8_t AMode) override;
  void ArticleVersStocke(TRef<IResultat>& AResultat, const TypeCommunicationDiffereeCP& AArticle,
                         TypeZudCommunicationDiffereeCP& AStocke, uint8_t AMode, uint32_t ANumero) override;

protected:
  virtual void SourceDepuisStocke(TRef<IResultat>& AResultat, const TypeZudCommunicationDiffereeCP& AStocke,
                                  TypeCommunicationDiffereeCP& AArticle) = 0;
  virtual void SourceVersStocke(TRef<IResultat>& AResultat, const TypeCommunicationDiffereeCP& AArticle,
                                TypeZudCommunicationDiffereeCP& AStocke) = 0;
};

}  // namespace qv
