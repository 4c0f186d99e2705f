// What a base file needs of each block of data it stores (a stored table or another
// persistent block): its name and class name for the section head, its contents, and a
// word to the holders of the block when it goes away.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/serialisation/Formatter.h"
#include "core/serialisation/Resultat.h"

namespace qv {

class TDonneeFichierBase {
public:
  TDonneeFichierBase() = default;
  TDonneeFichierBase(const TDonneeFichierBase&) = delete;
  TDonneeFichierBase& operator=(const TDonneeFichierBase&) = delete;
  virtual ~TDonneeFichierBase();

  virtual std::string NomDonnee() const = 0;
  virtual std::string NomClasseDonnee() const = 0;
  // What a read of the base file reports for the block (a stored table: its table's class).
  virtual std::string NomClasseLue() const { return NomClasseDonnee(); }
  // A block still declared but no longer read: its section is skipped.
  virtual bool Ignoree() const { return false; }
  virtual void EcrireContenu(IFormatter& AFormateur) = 0;
  // ATaille: the bytes of the section's content; reading past them is refused afterwards.
  virtual TRef<IResultat> LireContenu(IFormatter& AFormateur, int64_t ATaille) = 0;
  // A stored table: the loaded base tells it its states.
  virtual bool EstTableStockee() const { return false; }
  // The loaded base entering or leaving one of its states (numbers above 31 included).
  virtual void EntrerEtat(uint8_t /*AEtat*/) {}
  virtual void QuitterEtat(uint8_t /*AEtat*/) {}

  // AAbonne is told once, when the block is destroyed.
  void AbonnerDestruction(const void* ACle, std::function<void(TDonneeFichierBase*)> AAbonne);
  void DesabonnerDestruction(const void* ACle);

private:
  std::vector<std::pair<const void*, std::function<void(TDonneeFichierBase*)>>> FAbonnes;
};

}  // namespace qv
