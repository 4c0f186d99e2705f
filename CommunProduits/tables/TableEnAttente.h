// The table that holds the place of a business table whose own unit is not written yet: it
// has the table's class, so the base creates, registers and finds it like the real one, and
// an article of nothing but its ident. It keeps the objects its row hands it, by class, and
// does nothing with them. QV_TABLE_EN_ATTENTE(TXiNom) declares one such class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

// One object handed to a constructor: the name of the class it was given as, and the object
// (nil stays nil).
struct TypeEntreeRecue {
  std::string Classe;
  const void* Objet = nullptr;
  friend bool operator==(const TypeEntreeRecue&, const TypeEntreeRecue&) = default;
};

// The name of the class of an input; the inputs that are interfaces or plain classes
// specialise it where they are declared.
template <class E>
struct TNomEntree {
  static std::string Nom() { return E::ClasseStatique().Nom(); }
};
template <class E>
TypeEntreeRecue EntreeRecue(E* AObjet) {
  return {TNomEntree<E>::Nom(), AObjet};
}
template <class E>
TypeEntreeRecue EntreeRecue(const TRef<E>& AObjet) {
  return {TNomEntree<E>::Nom(), AObjet.Get()};
}

struct TypeArticleEnAttente {
  uint32_t Ident = 0;
  friend bool operator==(const TypeArticleEnAttente&, const TypeArticleEnAttente&) = default;
};
QV_ENREGISTREMENT(TypeArticleEnAttente, Ident)
extern template class TXiClientServeur<TypeArticleEnAttente>;

class TXiTableEnAttente : public TXiClientServeur<TypeArticleEnAttente> {
  QV_CLASSE(TXiTableEnAttente, TXiClientServeur_)
  template <class... E>
  explicit TXiTableEnAttente(const E&... AEntrees) : FEntrees{EntreeRecue(AEntrees)...} {}
  const std::vector<TypeEntreeRecue>& Entrees() const { return FEntrees; }

private:
  std::vector<TypeEntreeRecue> FEntrees;
};

}  // namespace qv

#define QV_TABLE_EN_ATTENTE(NOM)                          \
  class NOM : public ::qv::TXiTableEnAttente {            \
    QV_CLASSE(NOM, ::qv::TXiTableEnAttente)               \
    using ::qv::TXiTableEnAttente::TXiTableEnAttente;     \
  };
