// The OAuth2 clients of outside REST services, each with its tokens and the person it
// belongs to. The person is a number whose table depends on the user genre; the product
// declares that reference and converts it in the base file. Tokens stay scrambled in
// memory and in the file, and no text of this table shows them.
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/tables/ZudTableCP.h"
#include "core/base/Enumeration.h"
#include "core/base/Fichiers.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

// The outside services; crSupprime01 and crSupprime02 are no longer supported: their
// articles are dropped on reading.
QV_ENUMERATION(TypeClientRest, crSupprime01, crDropBox, crGoogleDrive, crOneDrive, crSupprime02, crDigiposte, crOneNote,
               crPentila, crCloudVexor, crDigiposteCertifie, crClientNextCloud)

struct TypeClientsRestOAuth2CP {
  uint32_t Ident = 0;
  // The ordinal of a TypeGenreIndividuAuteur.
  int32_t _GenreUtilisateur = 0;
  uint32_t NumeroUtilisateur = 0;
  ::qv::TypeClientRest TypeClientRest = crSupprime01;
  TypeLoginChiffre AccessToken;
  TDateTime FinValiditeAccessToken = 0;
  TypeLoginChiffre RefreshToken;
};
QV_ENREGISTREMENT(TypeClientsRestOAuth2CP, Ident, _GenreUtilisateur, NumeroUtilisateur, TypeClientRest, AccessToken,
                  FinValiditeAccessToken, RefreshToken)
extern template class TXiClientServeur<TypeClientsRestOAuth2CP>;
using TXiClientsRestOAuth2CP_Base = TXiClientServeur<TypeClientsRestOAuth2CP>;

// The stored record: the person by its ident.
struct TypeZudClientsRestOAuth2CP {
  uint32_t Ident = 0;
  int32_t _GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  ::qv::TypeClientRest TypeClientRest = crSupprime01;
  TDateTime FinValiditeAccessToken = 0;
  TypeLoginChiffre AccessToken;
  TypeLoginChiffre RefreshToken;
};
QV_ENREGISTREMENT(TypeZudClientsRestOAuth2CP, Ident, _GenreUtilisateur, IdentUtilisateur, TypeClientRest,
                  FinValiditeAccessToken, AccessToken, RefreshToken)

class TXiClientsRestOAuth2CP : public TXiClientsRestOAuth2CP_Base {
  QV_CLASSE(TXiClientsRestOAuth2CP, TXiClientServeur_)
  TXiClientsRestOAuth2CP();
};

// Reading refuses the client kinds no longer supported, and kinds this program does not know
// ("Cloud plus supporté"), then calls the product's hook and copies the other fields;
// writing calls the hook, then copies. The stored record puts the date before the tokens.
class TZudClientsRestOAuth2CP : public TZudXiTransType<TypeClientsRestOAuth2CP, TypeZudClientsRestOAuth2CP> {
  QV_CLASSE(TZudClientsRestOAuth2CP, TZudXiTrans)
  using TZudXiTransType::TZudXiTransType;
  void StockeVersArticle(TRef<IResultat>& AResultat, const TypeZudClientsRestOAuth2CP& AStocke,
                         TypeClientsRestOAuth2CP& AArticle, uint8_t AMode) override;
  void ArticleVersStocke(TRef<IResultat>& AResultat, const TypeClientsRestOAuth2CP& AArticle,
                         TypeZudClientsRestOAuth2CP& AStocke, uint8_t AMode, uint32_t ANumero) override;

protected:
  virtual void UtilisateurDepuisStocke(TRef<IResultat>& AResultat, const TypeZudClientsRestOAuth2CP& AStocke,
                                       TypeClientsRestOAuth2CP& AArticle) = 0;
  virtual void UtilisateurVersStocke(TRef<IResultat>& AResultat, const TypeClientsRestOAuth2CP& AArticle,
                                     TypeZudClientsRestOAuth2CP& AStocke) = 0;
};

}  // namespace qv
