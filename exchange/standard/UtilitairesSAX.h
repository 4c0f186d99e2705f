// What the reader of standard exchange files learns of a document before importing it: the
// local name and the namespace of its root element, found by stopping the parse at the first
// element, so even a huge or later-broken document answers at once; and a count of its
// elements to size a progress bar.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/standard/TraitementSax.h"

namespace qv {

namespace platform {
class TBouclePrincipale;
}

class TTrouveNoeudRacine : public TTraitementSax {
public:
  void StartElement(const std::string& AUri, const std::string& ALocalName, const std::string& AQName,
                    const TAttributsSax& AAttributs) override;
  std::string FNoeudRacine;
  bool FElementVu = false;
};

class TTrouveNameSpace : public TTraitementSax {
public:
  void StartElement(const std::string& AUri, const std::string& ALocalName, const std::string& AQName,
                    const TAttributsSax& AAttributs) override;
  std::string FNameSpace;
  bool FElementVu = false;
};

// With ATraiterMessages, each element gives the main loop one turn, so that the program
// stays responsive during a long count.
class TCompteurNoeuds : public TTraitementSax {
public:
  explicit TCompteurNoeuds(bool ATraiterMessages = false, platform::TBouclePrincipale* ABoucle = nullptr)
      : FTraiterMessages(ATraiterMessages), FBoucle(ABoucle) {}
  void StartElement(const std::string& AUri, const std::string& ALocalName, const std::string& AQName,
                    const TAttributsSax& AAttributs) override;
  int64_t FNombreNoeuds = 0;
  int64_t FTotal = 0;  // elements and their attributes

private:
  bool FTraiterMessages;
  platform::TBouclePrincipale* FBoucle;
};

class TUtilitairesSAX {
public:
  TUtilitairesSAX() = delete;
  // Nil, with "%s n'est pas installé" in AMessage, for a vendor other than "MSXML" (the
  // libxml2 reader here).
  static TPtrLecteurSax GetXMLReader(const std::string& AVendor, std::string& AMessage);
  // Empty when the document has no element or cannot be read; AMessageErreur then says why.
  // The stream of AInput is read from its start. AReader, when given, stays the caller's.
  static std::string NoeudRacine(const TSourceEntreeSax& AInput, std::string& AMessageErreur,
                                 TLecteurSax* AReader = nullptr);
  static std::string LireNameSpace(TFlux& AFluxXML, std::string& AMessageErreur, TLecteurSax* AReader = nullptr);
};

}  // namespace qv
