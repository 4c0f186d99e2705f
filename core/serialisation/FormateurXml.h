// TFormateurXml: the values of a formatter as an XML document (each element of the
// formatter an XML element, each value character data), and the reading of such a
// document node by node. It serves XML dumps of objects for traces. The text dumps below
// describe any object in the readable form, as indented text or as XML.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/serialisation/FormateurTexte.h"

namespace qv {

class TFormateurXml : public TCustomFormateurTexte {
  QV_CLASSE(TFormateurXml, TCustomFormateurTexte)
  // Without a stream, the formatter writes to an in-memory stream of its own.
  explicit TFormateurXml(TFlux* AFlux = nullptr, bool AProprietaireFlux = false);

  std::string LireTexte() override;
  void EcrireDebutElement(const std::string& ANom) override;
  void LireDebutElement(const std::string& ANom) override;
  void EcrireFinElement() override;
  void LireFinElement() override {}

protected:
  // Values are character data: escaped, and refused when XML cannot carry them.
  void EcrireTexteValeur(const std::string& ATexte) override;

private:
  struct TNoeud {
    bool Element;
    std::string Texte;  // the element's name, or the text's characters
  };
  void ChargerSiDebut();

  std::vector<std::string> FBalises;
  size_t FPositionLecture = 0;
  std::optional<std::vector<TNoeud>> FNoeuds;
};

// Readable dumps of an object (form TFSPourTrace); when writing fails, the message of the
// error in its place.
std::string DecrireInterfaceEnTexte(IInterface* AInterface);
std::string DecrireObjetEnTexte(TObjet* AObjet);
std::string DecrireInterfaceEnXml(IInterface* AInterface);
std::string DecrireObjetEnXml(TObjet* AObjet);

}  // namespace qv
