// The banner models of the product family: header and footer images and texts of printed
// documents, each usable by the products named in its 32-bit set. Each product's own class
// says how a textual reference designates a model and which model new documents take.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/Fichiers.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

// How a model came to be; records keep the ordinal in an Integer.
QV_ENUMERATION(TypeOrigineCreationModeleBanniere, OCMB_Utilisateur, OCMB_Entete, OCMB_PiedDePage, OCMB_EnteteVerticale)
QV_ENUMERATION(TypeCategorieModeleBanniere, TCMB_Libre, TCMB_EnteteFige, TCMB_EnteteEtPiedDePage)

struct TypeModeleBanniereCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  TDateTime DateCreation = 0;
  std::string Libelle;
  // Bit n for the product of ordinal n (ProduitsEnEnsembleCommun).
  uint32_t ProduitsUtilisateurs = 0;
  TypeCategorieModeleBanniere Categorie = TCMB_Libre;
  TypeOctets Contenu;
  friend bool operator==(const TypeModeleBanniereCP&, const TypeModeleBanniereCP&) = default;
};
QV_ENREGISTREMENT(TypeModeleBanniereCP, Ident, _OrigineCreation, DateCreation, Libelle, ProduitsUtilisateurs, Categorie,
                  Contenu)
extern template class TXiClientServeur<TypeModeleBanniereCP>;

class TXiModeleBanniereCP : public TXiClientServeur<TypeModeleBanniereCP> {
  QV_CLASSE(TXiModeleBanniereCP, TXiClientServeur_)
  TXiModeleBanniereCP();

  // Among the models usable by one of the products, the lowest-numbered one with that label
  // (as the label index compares it); 0 when none.
  uint32_t ModeleDeLibelle(uint32_t AProduits, const std::string& ALibelle) const;
  // Among the models usable by one of the products, those of that origin, ascending.
  std::vector<uint32_t> ModelesDOrigine(uint32_t AProduits, int32_t AOrigine) const;

  // The model a reference designates (0: none), and whether it is a fixed header.
  virtual uint32_t ModeleDeReference(const std::string& AReference, bool& AEnteteFige) const = 0;
  // The header model new documents take; 0 when none.
  virtual uint32_t ModeleEnteteParDefaut() const = 0;

private:
  TIndexComparaison<TypeModeleBanniereCP>* FIndexLibelle;
};

}  // namespace qv
