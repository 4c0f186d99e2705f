// The models of e-mails of the products of the family, each of one category.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

struct TypeMailTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  // The ordinal of a TypeCategorieModeleMail.
  int32_t _Categorie = 0;
  std::string Libelle;
  std::string Objet;
  std::string Texte;
  uint32_t ProduitsUtilisateurs = 0;
  uint32_t _OptionsVisibilite = 0;
  friend bool operator==(const TypeMailTypeCP&, const TypeMailTypeCP&) = default;
};
QV_ENREGISTREMENT(TypeMailTypeCP, Ident, _OrigineCreation, _Categorie, Libelle, Objet, Texte, ProduitsUtilisateurs,
                  _OptionsVisibilite)
extern template class TXiClientServeur<TypeMailTypeCP>;

class TXiMailTypeCP : public TXiClientServeur<TypeMailTypeCP> {
  QV_CLASSE(TXiMailTypeCP, TXiClientServeur_)
  TXiMailTypeCP();
  // The mail types of one category, by label.
  std::vector<uint32_t> ListeParCategorie(int32_t ACategorie) const;

private:
  TIndexComparaison<TypeMailTypeCP>* FIndexCategorie;
};

}  // namespace qv
