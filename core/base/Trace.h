// Step-by-step reports of one long operation (a transfer, a backup, a remote session): lines
// numbered, dated or indented, written to a file opened for appending, or to memory when no
// file can be used, with a listener told of each line.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Flux.h"
#include "core/base/Formater.h"

namespace qv {

class TCustomTraceur;
using TTraceChangeEvent = std::function<void(TCustomTraceur& ATraceur, const std::string& ALigne)>;

class TCustomTraceur : public TObjet {
public:
  // An empty name, or a file that cannot be opened, gives a tracer in memory.
  explicit TCustomTraceur(const std::string& ANomFichier = {});

  // The exact text written (without the byte-order mark); empty when nothing was written.
  virtual std::string TracerDebutParagraphe(int32_t ATypeParagraphe, std::string_view ANomParagraphe);
  virtual std::string TracerChaine(std::string_view AChaine);
  virtual std::string TracerChaine(std::string_view AFormat, std::initializer_list<TValeurFormat> AArgs) {
    return TracerChaine(Formater(AFormat, AArgs));
  }
  virtual std::string TracerFinParagraphe(int32_t ATypeParagraphe);
  virtual std::string TracerAttribut(std::string_view ANomAttribut, std::string_view AValeur);
  // Empties the destination: the next line starts a fresh file with its byte-order mark.
  void Effacer();

  bool Actif = true;
  bool AvecNumerosDeLigne = false;
  bool AvecDateEtHeure = false;
  TTraceChangeEvent OnTraceChange;

  int32_t Indentation() const { return FIndentation; }
  void SetIndentation(int32_t AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }
  int32_t TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(int32_t AValeur) { FTailleIndent = AValeur < 1 ? 1 : AValeur > 8 ? 8 : AValeur; }
  uint32_t LigneCourante() const { return FLigneCourante; }
  bool EstEnMemoire() const { return FEnMemoire; }

private:
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  std::unique_ptr<TFlux, TLibererObjet> FStream;
  bool FEnMemoire = false;
  uint32_t FLigneCourante = 0;
};

// Paragraphs raise the indentation by one level until their end.
class TTraceurTexte : public TCustomTraceur {
public:
  using TCustomTraceur::TCustomTraceur;
  std::string TracerDebutParagraphe(int32_t ATypeParagraphe, std::string_view ANomParagraphe) override;
  std::string TracerFinParagraphe(int32_t ATypeParagraphe) override;
};

}  // namespace qv
